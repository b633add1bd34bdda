#pragma once
#include <functional>

#include "engine/runtime.h"

// The full-screen house card shown in place of an ad: a popup named "ShowAd"
// with a close button "CloseAd". Closing it, or the card going away in any
// other way (a screen change, a popup closing the others), runs its callback
// once.
class HouseAdCard : public engine::Component {
public:
    std::function<void()> onClosed;

    void Update() override;
    void OnDestroy() override;

    static engine::GameObject& show(engine::Runtime& rt, std::function<void()> onClosed);

private:
    void close();
    bool closed_ = false;
};
