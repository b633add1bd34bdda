/*
 * Checks a wave that runs along a row of objects and a text that blinks by switching its alpha.
 * For the wave, a helper steps the run and turns each object's height into a list of moments at
 * which it leaves the ground, from which delays and periods are read. For the blinker, the colour
 * is compared after each frame at several frame lengths, because the frame length decides when a
 * flip can happen.
 */
#include <string>
#include <vector>

#include "ambient_fixture.h"
#include "motion/ambient/text_blinker.h"
#include "motion/ambient/wave_animation.h"

namespace {

using WaveTest = AmbientTest;

// Seconds after the first frame at which each object starts to rise.
std::vector<std::vector<double>> riseTimes(AmbientRun& t, const std::vector<engine::GameObject*>& row,
                                           double until) {
    std::vector<std::vector<double>> out(row.size());
    // Remembers whether each object was raised on the last frame, so one wave is recorded once
    // however many frames it lasts.
    std::vector<bool> up(row.size(), false);
    while (t.t0 < 0 || t.elapsed() < until) {
        t.step(0.05f);
        for (size_t i = 0; i < row.size(); ++i) {
            // A removed object keeps its slot and the rises recorded so far, so indices still
            // match the row.
            if (row[i]->isDestroyed()) continue;
            bool raised = row[i]->transform().position().y > 1e-4f;
            if (raised && !up[i]) out[i].push_back(t.elapsed() - 0.05);  // the wave began a frame earlier
            up[i] = raised;
        }
    }
    return out;
}

TEST(WaveAnimationTest, EachObjectWavesATenthAfterThePreviousAndTheRowRestsFiveSeconds) {
    struct Case {
        int objects;
        double period;  // between one object's waves
    };
    // The period is 0.1 s for each object plus the 5 s rest: 0.1 + 5 and 0.3 + 5.
    const std::vector<Case> cases{{1, 5.1}, {3, 5.3}};
    for (const Case& c : cases) {
        AmbientRun t;
        std::vector<engine::GameObject*> row;
        auto* wave = t.h.rt.createObject("Row").addComponent<WaveAnimation>();
        wave->waveHeight = 0.3f;
        for (int i = 0; i < c.objects; ++i) {
            row.push_back(&t.h.rt.createObject("Dot" + std::to_string(i)));
            wave->transformChildren.push_back(row.back());
        }
        // For three objects the last one's third rise comes at 2.2 + 2 x 5.3 = 12.8 s, well inside
        // the 18 s.
        auto rises = riseTimes(t, row, 18);
        for (int i = 0; i < c.objects; ++i) {
            const auto& r = rises[size_t(i)];
            ASSERT_GE(r.size(), 3u) << c.objects << " objects, object " << i;
            EXPECT_NEAR(r[0], 2.0 + 0.1 * i, 1e-3) << "after the initial delay";
            EXPECT_NEAR(r[1] - r[0], c.period, 1e-3);
            EXPECT_NEAR(r[2] - r[1], c.period, 1e-3);
        }
        while (t.elapsed() < 19.5) t.step(0.05f);  // between waves: every object back down
        // Exact zero: a wave has to put its object back on the ground, not merely near it.
        for (auto* o : row) EXPECT_EQ(o->transform().position().y, 0);
    }
}

TEST_F(WaveTest, AnObjectRemovedMidWaveStopsAndTheOthersGoOn) {
    auto* wave = make("Row").addComponent<WaveAnimation>();
    wave->initialDelay = 0.5f;
    std::vector<engine::GameObject*> row{&make("A"), &make("B")};
    for (auto* o : row) wave->transformChildren.push_back(o);
    while (t0 < 0 || elapsed() < 0.55) step(0.05f);  // A is rising
    h.rt.destroy(row[0]);
    auto rises = riseTimes(*this, row, 12);
    // B keeps its turn: at 0.6 s and every 5.2 s after (two objects).
    ASSERT_EQ(rises[1].size(), 3u);
    EXPECT_NEAR(rises[1][1] - rises[1][0], 5.2, 1e-3);
    EXPECT_FALSE(errorsLogged());
    // With every object gone the wave ends.
    h.rt.destroy(row[1]);
    // Ten seconds is longer than a full period, so the routine gets past its rest and can find the
    // row empty.
    for (int i = 0; i < 200; ++i) step(0.05f);
    EXPECT_EQ(h.rt.runningRoutineCount(), 0);
    EXPECT_FALSE(errorsLogged());
}

TEST(TextBlinkerTest, FlipsOnTheFirstFramePastHalfASecond) {
    struct Case {
        float frame;
        std::vector<float> alphas;  // after frames 1, 2, 3, ...
    };
    // The timer starts again from zero after a flip and carries nothing over. With 0.5 s frames it
    // reads 0.5, 1.0 (flip), 0.5, 1.0 (flip), which gives the alphas 1, 0, 0, 1.
    const std::vector<Case> cases{
        {0.2f, {1, 1, 0, 0, 0, 1, 1, 1, 0}},  // timer 0.6 flips: every third frame
        {0.25f, {1, 1, 0, 0, 0, 1}},          // timer 0.5 rounds to even 0: no flip until 0.75
        {0.5f, {1, 0, 0, 1}},                 // 0.5 no, 1.0 yes
    };
    for (const Case& c : cases) {
        Harness h;
        engine::GameObject& prompt = h.rt.createObject("Prompt");
        auto* text = prompt.addComponent<engine::TextRenderer>();
        text->text = "Tap to play";
        auto* blinker = prompt.addComponent<TextBlinker>();
        blinker->fontColor = {0.2f, 0.4f, 0.6f, 1};
        for (size_t i = 0; i < c.alphas.size(); ++i) {
            h.rt.step(c.frame);
            // Red, green and blue come from fontColor from the first frame on; only alpha changes
            // with a flip.
            EXPECT_EQ(text->color, engine::Color(0.2f, 0.4f, 0.6f, c.alphas[i]))
                << "frames of " << c.frame << ", frame " << i + 1;
        }
    }
}

}  // namespace
