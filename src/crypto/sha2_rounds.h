#pragma once
// The round structure that every SHA-256 and SHA-512 routine shares. The eight working variables
// a..h are renamed from round to round instead of moved, so eight rounds end where they began.

// Declares a..h from state[0..7] as words of type T.
#define SHA2_LOAD_STATE(T)                                                                                   \
    T a = state[0], b = state[1], c = state[2], d = state[3], e = state[4], f = state[5], g = state[6],      \
      h = state[7]

// Eight rounds from round i: R(a, b, c, d, e, f, g, h, round, extra...) is one round.
#define SHA2_ROUNDS8(R, i, ...)                                                                              \
    R(a, b, c, d, e, f, g, h, (i), ##__VA_ARGS__);                                                           \
    R(h, a, b, c, d, e, f, g, (i) + 1, ##__VA_ARGS__);                                                       \
    R(g, h, a, b, c, d, e, f, (i) + 2, ##__VA_ARGS__);                                                       \
    R(f, g, h, a, b, c, d, e, (i) + 3, ##__VA_ARGS__);                                                       \
    R(e, f, g, h, a, b, c, d, (i) + 4, ##__VA_ARGS__);                                                       \
    R(d, e, f, g, h, a, b, c, (i) + 5, ##__VA_ARGS__);                                                       \
    R(c, d, e, f, g, h, a, b, (i) + 6, ##__VA_ARGS__);                                                       \
    R(b, c, d, e, f, g, h, a, (i) + 7, ##__VA_ARGS__)

// Adds a..h into the chaining words.
#define SHA2_ADD_STATE()                                                                                     \
    state[0] += a;                                                                                           \
    state[1] += b;                                                                                           \
    state[2] += c;                                                                                           \
    state[3] += d;                                                                                           \
    state[4] += e;                                                                                           \
    state[5] += f;                                                                                           \
    state[6] += g;                                                                                           \
    state[7] += h
