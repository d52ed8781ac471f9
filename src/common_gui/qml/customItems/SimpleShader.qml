import QtQuick 2.15

// Multiplies every source pixel by a colour: white icons come out in that colour.
QtObject {
    id: root
    // The colour the pixels are multiplied by.
    property color color: "transparent"
    // The effect, for an item's layer.effect.
    property Component shader: ShaderEffect {
        property color color: root.color
        fragmentShader: "
            varying highp vec2 qt_TexCoord0;
            uniform sampler2D source;
            uniform lowp float qt_Opacity;
            uniform lowp vec4 color;
            void main() {
                gl_FragColor = texture2D(source, qt_TexCoord0) * color * qt_Opacity;
            }"
    }
}
