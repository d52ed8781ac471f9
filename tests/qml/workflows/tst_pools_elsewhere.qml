// Pools whose storage lies elsewhere: in a cloud, or where each client defines it.
PoolCase {
    name: "PoolsElsewhere"
    types: ["cloud", "client defined"]
}
