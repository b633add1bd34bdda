#pragma once
#include <string>

#include "engine/component.h"
#include "engine/object.h"

// The player's word that progress is not being saved: while the settings
// store's commits fail, a bar at the top of the view reads "Progress cannot
// be saved: " and the reason; it goes away once a commit succeeds. Retrying
// is the store's own business; this only shows the state. Lives on a
// run-wide object, so it stays across screen changes.
class SaveProblemNotice : public engine::Component {
public:
    static inline const std::string PREFIX = "Progress cannot be saved: ";
    static inline const std::string BAR_NAME = "SaveProblemNotice";
    static inline const std::string TEXT_NAME = "SaveProblemText";

    void Update() override;

private:
    void show(const std::string& reason);
    void hide();
    void fitToView(engine::GameObject& bar);
    std::string shownReason_;
};
