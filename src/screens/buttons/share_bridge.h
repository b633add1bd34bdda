#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine { class Runtime; }

// Stand-in for the phone's share sheet. It builds the same send intent the
// phone would get (action, type, subject and text extras, chooser title) and
// hands it to the platform: on this build the share text goes to the
// clipboard and a short confirmation is shown on screen.
struct ShareIntent {
    std::string action;
    std::string type;
    std::vector<std::pair<std::string, std::string>> extras;
    std::string chooserTitle;
};

class ShareBridge {
public:
    static inline const std::string ACTION_SEND = "android.intent.action.SEND";
    static inline const std::string EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
    static inline const std::string EXTRA_TEXT = "android.intent.extra.TEXT";
    static inline const std::string CONFIRMATION = "Share text copied";

    static ShareIntent makeShareIntent(const std::string& subject, const std::string& text, const std::string& title);
    // Delivers the intent: clipboard text "subject text" and a toast.
    static void startActivity(engine::Runtime& rt, const ShareIntent& chooser);

    // The last intent delivered in this run (for scripted runs and tests).
    static inline ShareIntent lastIntent;
};
