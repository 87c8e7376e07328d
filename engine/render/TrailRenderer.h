// A trail behind a moving object: the places it passed through lately, drawn as a ribbon that
// turns its face to the camera and narrows and fades with the age of each place. Places are
// noted when a frame is drawn, so a run that draws nothing spends nothing on them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

#include <vector>

namespace engine {

class TrailRenderer : public Component {
  public:
    // Seconds of scaled time a place stays on the trail.
    float time = 0.5f;
    float startWidth = 0.3f;
    float endWidth = 0;
    Color startColor{1, 1, 1, 0.8f};
    Color endColor{1, 1, 1, 0};
    // A place nearer than this to the last one noted is not noted again.
    float minVertexDistance = 0.1f;
    // Off, no new places are noted; those on the trail still age away.
    bool emitting = true;

    // Forgets every place: the object was put somewhere without travelling there.
    void Clear() { points.clear(); }
    // Notes where the object is at `now` (while emitting) and forgets places older than `time`.
    void Sample(float now);
    // Appends the ribbon's triangles, faced to `eye`; nothing for fewer than two places.
    void AppendRibbon(Vec3 eye, float now, std::vector<RibbonVertex>& out) const;
    size_t PointCount() const { return points.size(); }

  private:
    struct Point {
        Vec3 position;
        float born = 0;
    };
    struct Edge {
        Vec3 left;
        Vec3 right;
        Color color;
    };
    Edge EdgeAt(size_t i, Vec3 eye, float now, Vec3 lastSide) const;

    // Oldest first; kept between frames, so that a frame allocates nothing once it has grown.
    std::vector<Point> points;
};

}  // namespace engine
