/*
 * Holds a disc's colours by pie and its rotation as a count of quarter turns; pieIndex is rebuilt
 * from that count and links the two when neighbours are compared. AssignColor works on pies
 * directly, so it belongs before the disc is rotated, while pie i still faces direction i. A turn
 * moves the picture first and changes the count only when the motion is over, then the board is
 * asked to check for a win.
 */
#include "discdemo/board/disc_manager.h"

#include <cmath>
#include <string>

#include "art/sprites.h"
#include "discdemo/board/brain.h"
#include "engine/errors.h"
#include "theme/color_config.h"

namespace {

// The angle a fraction t of the way from a to b along the shorter arc.
float lerpAngle(float a, float b, float t) {
    // fmod keeps the sign of the difference, so it is first brought into 0 to 360 and then to the
    // shorter side. From 350 to 10 the difference is -340, which becomes 20, and half way gives
    // 360.
    float delta = std::fmod(b - a, 360.f);
    if (delta < 0) delta += 360.f;
    if (delta > 180.f) delta -= 360.f;
    return a + delta * t;
}

}  // namespace

void DiscManager::Awake() {
    if (Brain* brain = runtime().findObjectOfType<Brain>()) _brain = &brain->gameObject();
    if (discFilled) ColorTheDisc();
}

DiscManager* DiscManager::neighbourDisc(int direction) const {
    engine::GameObject* go = neighbour[size_t(direction)].get();
    return go ? go->getComponent<DiscManager>() : nullptr;
}

void DiscManager::AssignColor(std::queue<engine::ObjectRef>& discToColor) {
    engine::Random& random = runtime().random();
    const ColorConfig& palette = colors();
    for (int i = 0; i < DIRECTIONS; ++i) {
        DiscManager* other = neighbourDisc(i);
        if (other && other->discFilled) {
            // Both sides of a shared edge get one colour: direction 1 takes the right neighbour's
            // pie 3.
            pieColor[size_t(i)] = other->pieColor[size_t(facingBack(i))];
        } else {
            pieColor[size_t(i)] = random.range(0, 4);
            // Several neighbours may queue the same disc. Colouring it again copies what its
            // filled neighbours already show, so finished edges stay matched.
            if (other) discToColor.push(&other->gameObject());
        }
        paintPie(i, palette);
    }
    discFilled = true;
}

// Throws when there is no colour configuration, so callers may use the reference unchecked.
const ColorConfig& DiscManager::colors() const {
    ColorConfig* colors = ColorConfig::getInstance();
    if (!colors) throw engine::NullReferenceException();
    return *colors;
}

engine::SpriteRenderer* DiscManager::pieSprite(int pie) {
    engine::SpriteRenderer*& cached = pieSprites_[size_t(pie)];
    // Only a renderer that was found is kept; a missing child is searched for again on the next
    // call.
    if (!cached)
        if (engine::GameObject* child = gameObject().findChild("Pie:" + std::to_string(pie)))
            cached = child->getComponent<engine::SpriteRenderer>();
    return cached;
}

void DiscManager::paintPie(int pie, const ColorConfig& palette) {
    // The four pie pictures, looked up once: sprites are registered for the run.
    static std::array<engine::SpriteRef, 4> pictures;
    engine::SpriteRenderer* sprite = pieSprite(pie);
    if (!sprite) return;
    const int colour = pieColor[size_t(pie)];
    // The range test guards the index into the four cached pictures; other colour values go
    // through the library each time.
    if (colour >= 0 && colour < DIRECTIONS) {
        engine::SpriteRef& picture = pictures[size_t(colour)];
        if (!picture) picture = engine::SpriteLibrary::find(art::discPieSpriteName(colour));
        sprite->sprite = picture;
    } else {
        sprite->sprite = engine::SpriteLibrary::find(art::discPieSpriteName(colour));
    }
    sprite->color = palette.getColor(static_cast<ColorType>(colour));
}

void DiscManager::ColorTheDisc() {
    const ColorConfig& palette = colors();
    for (int pie = 0; pie < DIRECTIONS; ++pie) paintPie(pie, palette);
}

void DiscManager::UpdatePieIndex() {
    // After 3 turns the indices are 3, 0, 1, 2: the top direction shows pie 3 and the right one
    // pie 0.
    for (int i = 0; i < DIRECTIONS; ++i) pieIndex[size_t(i)] = (actualRotaion + i) % DIRECTIONS;
}

bool DiscManager::DiscSolved() const {
    for (int i = 0; i < DIRECTIONS; ++i) {
        const DiscManager* other = neighbourDisc(i);
        // A side without a neighbour sets no condition, so discs at the border are judged by their
        // remaining sides.
        if (other && colorFacing(i) != other->colorFacing(facingBack(i))) return false;
    }
    return true;
}

engine::Routine DiscManager::_rotateDisc(int numOfRotation, float rotationSpeed) {
    // Counts overlapping routines on this disc; the squaring-up below depends on it, so it must
    // match the decrement at the end.
    ++turnsRunning_;
    engine::Transform& t = transform();
    for (int turn = 0; turn < numOfRotation; ++turn) {
        const float from = t.localEulerAngles.z;
        const float to = from + 90.f;
        const double startTime = runtime().time();
        float progress = 0;
        // The condition sees the progress of the pass before, so the frame that goes beyond 1 is
        // still drawn, clamped to the full 90 degrees. At speed 15 a turn takes about 1/15 s.
        while (progress <= 1) {
            progress = float(runtime().time() - startTime) * rotationSpeed;
            t.localEulerAngles.z = lerpAngle(from, to, engine::clamp01(progress));
            co_await engine::EndOfFrame{};
        }
        // Until this point DiscSolved still judges the disc by its old position, so a win cannot
        // be seen in mid-turn.
        actualRotaion = (actualRotaion + 1) % DIRECTIONS;
        UpdatePieIndex();
        // A turn that overlapped another started from a part-turned angle;
        // once no other turn is running the disc rests square again, showing
        // the pies its state says face each way.
        if (turnsRunning_ == 1) t.localEulerAngles.z = float(actualRotaion) * 90.f;
    }
    --turnsRunning_;
    // Runs once after all requested turns, and also when numOfRotation is 0.
    if (engine::GameObject* board = _brain.get())
        if (Brain* brain = board->getComponent<Brain>()) brain->CheckWin();
}

engine::Routine DiscManager::RotateDiscToSolve() {
    // Turns go one way only, so a disc at 1 needs three more to reach 0; a disc at 0 makes none.
    co_await _rotateDisc((4 - actualRotaion) % 4, ROTATION_SPEED);
}
