#pragma once
#include "engine/runtime.h"

namespace ui {

// Keeps an object at a fixed distance from one edge of the view (sideways:
// of the content column, Camera::columnWorldWidth) while the window changes
// shape, so bars and buttons laid out against the edges of the
// window it was built for stay in view after a resize. The distance is the
// one the object has when the anchor is attached; it is applied again
// whenever the visible area changes size or the camera moves.
class ViewEdgeAnchor : public engine::Component {
public:
    enum class Edge { Top, Bottom, Left, Right };

    explicit ViewEdgeAnchor(Edge edge) : edge_(edge) {}

    // Anchors `go` to `edge` at its present distance from it.
    static ViewEdgeAnchor& pin(engine::GameObject& go, Edge edge);

    void Awake() override;
    void Update() override;

private:
    float edgeCoordinate() const;  // world x or y of the edge
    float ownCoordinate() const;
    Edge edge_;
    float distance_ = 0;
    float viewWidth_ = 0, viewHeight_ = 0;
    engine::Vec3 camera_;
};

}  // namespace ui
