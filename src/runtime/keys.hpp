#pragma once

#include <bitset>

#include "runtime/ids.hpp"

namespace mossbay {

/// What the keys did during one step.
struct Keys {
    std::bitset<key_count> held;
    std::bitset<key_count> pressed;
    std::bitset<key_count> released;
};

/// Gathers key movements between steps. A tap shorter than a step counts; auto-repeat does not.
class Keyboard {
public:
    void press(Key key) {
        if (!down_[index_of(key)]) pressed_.set(index_of(key));
        down_.set(index_of(key));
    }

    void release(Key key) {
        if (down_[index_of(key)]) released_.set(index_of(key));
        down_.reset(index_of(key));
    }

    void release_all() {
        released_ |= down_;
        down_.reset();
    }

    bool is_down(Key key) const { return down_[index_of(key)]; }

    /// The keys for the coming step.
    Keys take() {
        const Keys keys{.held = down_ | pressed_, .pressed = pressed_, .released = released_};
        pressed_.reset();
        released_.reset();
        return keys;
    }

private:
    std::bitset<key_count> down_;
    std::bitset<key_count> pressed_;
    std::bitset<key_count> released_;
};

}  // namespace mossbay
