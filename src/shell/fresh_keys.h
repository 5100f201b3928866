// SPDX-License-Identifier: MIT
#pragma once

#include <set>

namespace rozvinka {

// The keys that an open box may act on: those pressed while it is open. A
// key held down since before it opened (Enter on Konec) goes on repeating
// into it, and those repeats are not the user's answer to a box they have
// not yet seen; once the key is pressed afresh, its repeats count too.
class FreshKeys
{
public:
    // A key pressed (not repeated) while the box is open, by the shell's
    // key code.
    void notePress(int key) { m_pressed.insert(key); }
    // Whether the box may act on a repeat of this key.
    bool admitsRepeat(int key) const { return m_pressed.contains(key); }

private:
    std::set<int> m_pressed;
};

} // namespace rozvinka
