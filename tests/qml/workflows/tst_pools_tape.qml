// Pools on a tape library, written through LTFS and natively.
PoolCase {
    name: "TapePools"
    types: ["tape LTFS", "tape native"]
}
