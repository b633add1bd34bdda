/*
 * Holds an object at a signed offset from one edge of the view. Awake measures the offset and
 * remembers the view's size and the camera's position; Update compares these with the current ones
 * and, on a change, writes edge plus offset back to the object's world position. Place the object
 * before pinning it, because the offset is not measured again.
 */
#include "screens/ui/view_edge_anchor.h"

namespace ui {

ViewEdgeAnchor& ViewEdgeAnchor::pin(engine::GameObject& go, Edge edge) {
    return *go.addComponent<ViewEdgeAnchor>(edge);
}

float ViewEdgeAnchor::edgeCoordinate() const {
    const engine::Camera& cam = runtime().camera();
    switch (edge_) {
        case Edge::Top: return cam.position.y + cam.visibleWorldHeight() / 2;
        case Edge::Bottom: return cam.position.y - cam.visibleWorldHeight() / 2;
        // Sideways the edge is the content column's, so on a wide window
        // nothing drifts out to the far corners.
        case Edge::Left: return cam.position.x - cam.columnWorldWidth() / 2;
        case Edge::Right: return cam.position.x + cam.columnWorldWidth() / 2;
    }
    return 0;
}

float ViewEdgeAnchor::ownCoordinate() const {
    engine::Vec3 p = transform().position();
    return edge_ == Edge::Top || edge_ == Edge::Bottom ? p.y : p.x;
}

void ViewEdgeAnchor::Awake() {
    // A bar at y 4.5 under a top edge at 5 stores -0.5; when the edge moves to 6, Update puts the
    // bar at 5.5.
    distance_ = ownCoordinate() - edgeCoordinate();
    const engine::Camera& cam = runtime().camera();
    viewWidth_ = cam.columnWorldWidth();
    viewHeight_ = cam.visibleWorldHeight();
    camera_ = cam.position;
}

void ViewEdgeAnchor::Update() {
    const engine::Camera& cam = runtime().camera();
    // Exact comparison works because the stored values are plain copies. While they match, the
    // object stays wherever other code has moved it.
    if (cam.columnWorldWidth() == viewWidth_ && cam.visibleWorldHeight() == viewHeight_ &&
        cam.position.x == camera_.x && cam.position.y == camera_.y)
        return;
    viewWidth_ = cam.columnWorldWidth();
    viewHeight_ = cam.visibleWorldHeight();
    camera_ = cam.position;
    engine::Vec3 p = transform().position();
    const float target = edgeCoordinate() + distance_;
    if (edge_ == Edge::Top || edge_ == Edge::Bottom) p.y = target;
    else p.x = target;
    transform().setPosition(p);
}

}  // namespace ui
