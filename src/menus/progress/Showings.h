// Tells a screen's real openings and closings from the one pair with which the interface is built.
#pragma once

class Showings {
public:
    // Call it at each enabling and each disabling. True when the player opened or closed the screen.
    [[nodiscard]] bool Count() { return ++_count > 2; }

private:
    int _count = 0;
};
