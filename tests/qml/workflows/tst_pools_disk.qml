// Pools on a media server's own storage.
PoolCase {
    name: "DiskPools"
    types: ["file system", "block device"]
}
