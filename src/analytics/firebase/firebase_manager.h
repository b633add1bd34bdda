#pragma once
#include <atomic>
#include <thread>

#include "engine/component.h"

// Starts the analytics client once per run: the dependency check runs on a
// worker thread and its continuation runs there too (an error line, or the
// standard login event). A second copy arriving with a later screen removes
// itself.
class FirebaseManager : public engine::Component {
public:
    static inline FirebaseManager* instance = nullptr;

    ~FirebaseManager() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LogLoginEvent();
    // Waits for the dependency check's thread (shutdown and tests).
    void joinCheck();
    bool checkFinished() const { return checked_; }

private:
    std::thread check_;
    std::atomic<bool> checked_{false};
};
