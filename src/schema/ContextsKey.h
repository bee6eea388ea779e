// The key to making a game: the one argument that a Contexts is made with. The running game's slot holds the only
// game of src/, and the layers test lets no other file of src/ include this header, so that a helper of the game cannot
// make a second game that nothing else plays. Tests, tools and benchmarks, which stand outside the game, make games of
// their own with it: `Contexts contexts{ContextsKey{}};`.
#pragma once

class ContextsKey {
public:
    // Explicit, so that the key is named where a game is made and a bare `{}` is no key.
    explicit ContextsKey() = default;
};
