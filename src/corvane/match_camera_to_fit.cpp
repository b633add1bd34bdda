/*
 * Measures the camera's visible proportions at a trial size, then applies the smallest
 * orthographic size that satisfies both Height and Width.
 */
#include "corvane/match_camera_to_fit.h"

#include <algorithm>

#include "engine/runtime.h"

void MatchCameraToFit::fit() {
    engine::Camera& cam = runtime().camera();
    cam.setOrthographicSize(orthoSize);
    float visibleHeight = cam.visibleWorldHeight();
    float visibleWidth = cam.visibleWorldWidth();
    if (visibleWidth <= 0) return;
    // Seeing 10 by 5 units with Width 2.8125 needs 5.625, which beats a Height of 5.
    cam.setOrthographicSize(std::max(Height, visibleHeight * Width / visibleWidth));
}
