#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Runtime;

// A screen is built by a function that creates its objects.
using ScreenBuilder = std::function<void(Runtime&)>;
// A template fills a fresh root object (already named) with components and
// children; copies made from it are named with "(Clone)" appended.
using TemplateBuilder = std::function<void(GameObject& root)>;

struct Template {
    std::string name;
    TemplateBuilder build;
};

// Registrations made by static initialisers of the game's screen and template
// files; every Runtime sees all of them.
class Registry {
public:
    static void addScreen(const std::string& name, ScreenBuilder b);
    static void addTemplate(const std::string& name, TemplateBuilder b);
    static const ScreenBuilder* screen(const std::string& name);
    static const Template* findTemplate(const std::string& name);
    static std::vector<std::string> screenNames();
    // Hooks that reset the game's run-wide static state; run when a Runtime
    // is created, so every test and every run starts from a clean slate.
    static void addResetHook(std::function<void()> hook);
    static void runResetHooks();
};

struct ScreenRegistration {
    ScreenRegistration(const std::string& name, ScreenBuilder b) { Registry::addScreen(name, std::move(b)); }
};
struct TemplateRegistration {
    TemplateRegistration(const std::string& name, TemplateBuilder b) { Registry::addTemplate(name, std::move(b)); }
};
struct ResetRegistration {
    explicit ResetRegistration(std::function<void()> hook) { Registry::addResetHook(std::move(hook)); }
};

}  // namespace engine
