/*
 * Keeps one manager across screens and runs the dependency check on its own thread, which issues
 * the login event or an error line. Awake settles which copy holds the static instance, and Start
 * goes on only for that one. The thread uses this object's members, so the destructor waits for
 * it.
 */
#include "analytics/firebase/firebase_manager.h"

#include <system_error>

#include "analytics/clients/analytics_client.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace {
engine::ResetRegistration reset([] { FirebaseManager::instance = nullptr; });
}

FirebaseManager::~FirebaseManager() {
    joinCheck();
    if (instance == this) instance = nullptr;
}

void FirebaseManager::Awake() {
    if (instance && instance != this) {
        runtime().destroy(gameObject());
        return;
    }
    instance = this;
    gameObject().markSurvivesScreenChange();
}

void FirebaseManager::Start() {
    // Also stops a repeated call: assigning over a joinable std::thread would terminate the
    // program.
    if (instance != this || check_.joinable()) return;
    auto check = [this] {
        std::string problem = AnalyticsClient::checkDependencies();
        if (problem.empty()) LogLoginEvent();
        else engine::Log::error("Could not resolve all analytics dependencies: " + problem);
        // Set last, so true means the outcome has already been logged.
        checked_ = true;
    };
    try {
        check_ = std::thread(check);
    } catch (const std::system_error&) {
        // No thread to be had (the browser build runs without threads): the
        // check itself is quick, so it completes here instead.
        check();
    }
}

void FirebaseManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void FirebaseManager::LogLoginEvent() { AnalyticsClient::logLogin(); }

void FirebaseManager::joinCheck() {
    // A thread cannot join itself, hence the id test.
    if (check_.joinable() && check_.get_id() != std::this_thread::get_id()) check_.join();
}
