// What storages, cartridges and pools keep.
FixedFieldsCase {
    name: "FixedFieldsOfStorages"
    kinds: ["local file storage", "tape cartridge", "pool in a pool group", "pool", "block device pool"]
}
