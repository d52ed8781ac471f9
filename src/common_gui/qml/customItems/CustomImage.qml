import QtQuick 2.15

// An icon tinted to `color`, the theme's colour for what it marks.
Image {
    id: root
    // Off for an image shown in its own colours.
    property bool applyColor: true
    // The tint; transparent leaves the image as it is.
    property color color: "transparent"
    // The software scene graph has no shaders: there the icon shows untinted rather than not at all.
    readonly property bool tinted: GuiConfig.isUseShader() && applyColor && color.a > 0
                                   && GraphicsInfo.api !== GraphicsInfo.Software
    fillMode: Image.PreserveAspectFit
    sourceSize.width: width > 0 ? width : undefined
    sourceSize.height: height > 0 ? height : undefined
    smooth: true
    mipmap: true
    SimpleShader {
        id: tint
        color: root.color
    }
    layer.enabled: tinted
    layer.effect: tint.shader
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
}
