// GLSL ES 3.00 sources of the programs: the 2D shape shaders, the lit mesh shaders, plain and
// with a picture, and the trails' shaders.
#pragma once

namespace engine::shaders {

inline constexpr const char* QUAD_VERTEX = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aOutline;
layout(location = 5) in vec4 aShape;
layout(location = 6) in vec2 aKind;
layout(location = 7) in float aDepth;
uniform vec2 uLogicalSize;
out vec2 vLocal;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
flat out vec4 vShape;
flat out vec2 vKind;
void main() {
    vLocal = aLocal;
    vUv = aUv;
    vColor = aColor;
    vOutline = aOutline;
    vShape = aShape;
    vKind = aKind;
    vec2 ndc = vec2(aPosition.x / uLogicalSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uLogicalSize.y * 2.0);
    gl_Position = vec4(ndc, aDepth, 1.0);
}
)";

// Shapes are signed distance fields in their own local space, so corners stay round and edges
// stay one pixel soft under rotation and squash (fwidth measures in screen pixels). The shape
// programs are put together from these parts, so the plain and the textured one share every line
// of the shape maths and their pixels agree exactly.
inline constexpr const char* QUAD_SHAPE_HEADER = R"(#version 300 es
precision highp float;
in vec2 vLocal;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
flat in vec4 vShape;
flat in vec2 vKind;
uniform sampler2D uTexture;
out vec4 fragColor;

float RoundedRect(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// First-order distance to an ellipse: its implicit function over the gradient's length.
float Ellipse(vec2 p, vec2 radii) {
    vec2 r = max(radii, vec2(1e-4));
    float k = length(p / r);
    vec2 gradient = p / (r * r * max(k, 1e-4));
    return (k - 1.0) / max(length(gradient), 1e-4);
}

vec4 Premultiply(vec4 c) {
    c = clamp(c, 0.0, 1.0);
    return vec4(c.rgb * c.a, c.a);
}

// The outline and the soft edge of the shape, over a premultiplied colour.
vec4 Shaped(vec4 color) {
    if (vKind.x > 0.5) {
        float d = vKind.x > 1.5 ? Ellipse(vLocal, vShape.xy) : RoundedRect(vLocal, vShape.xy, vShape.z);
        float soft = max(fwidth(d), 1e-3);
        if (vShape.w > 0.0) {
            color = mix(color, Premultiply(vOutline), clamp(0.5 + (d + vShape.w) / soft, 0.0, 1.0));
        }
        color *= clamp(0.5 - d / soft, 0.0, 1.0);
    }
    return color;
}
)";

inline constexpr const char* QUAD_TEXTURED_MAIN = R"(
void main() {
    vec4 color = Premultiply(vColor);
    // One sample serves both kinds: a software rasteriser runs every branch for every pixel.
    vec4 texel = texture(uTexture, vUv);
    if (vKind.y > 1.5) {
        color *= texel.r;
    } else if (vKind.y > 0.5) {
        color = texel * color;
    }
    fragColor = Shaped(color);
}
)";

// Untextured shapes: the same arithmetic without the texture sample.
inline constexpr const char* QUAD_PLAIN_MAIN = R"(
void main() {
    fragColor = Shaped(Premultiply(vColor));
}
)";

// Glyphs: a coverage mask in the text's colour, and nothing of the shapes.
inline constexpr const char* QUAD_GLYPH_FRAGMENT = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;

vec4 Premultiply(vec4 c) {
    c = clamp(c, 0.0, 1.0);
    return vec4(c.rgb * c.a, c.a);
}

void main() {
    vec4 color = Premultiply(vColor);
    vec4 texel = texture(uTexture, vUv);
    color *= texel.r;
    fragColor = color;
}
)";

// Lit per vertex: the low-poly shapes have a normal per face, so the picture is the same as
// lighting each pixel, and a software rasteriser's fragments do little more than pass the colour
// on.
inline constexpr const char* MESH_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform float uAmbient;
// Scale in xy, then the offset in zw; the offset's y counts down the picture.
uniform vec4 uUvTransform;
// The lit colour, straight, and its opacity.
out vec3 vLit;
out float vAlpha;
out vec2 vUv;
void main() {
    float lambert = max(dot(normalize(uNormalMatrix * aNormal), -uLightDirection), 0.0);
    vec4 c = clamp(aColor * uColor, 0.0, 1.0);
    vLit = c.rgb * (uAmbient + (1.0 - uAmbient) * lambert);
    vAlpha = c.a;
    vUv = aUv * uUvTransform.xy + vec2(uUvTransform.z, -uUvTransform.w);
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* MESH_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec3 vLit;
in float vAlpha;
out vec4 fragColor;
void main() {
    fragColor = vec4(vLit * vAlpha, vAlpha);
}
)";

// Pictures arrive premultiplied; a kept texel is made whole again and drawn opaque, so cut-out
// shapes need no sorting and no blending.
inline constexpr const char* TEXTURED_MESH_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec3 vLit;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    if (texel.a < 0.5) {
        discard;
    }
    fragColor = vec4(clamp(texel.rgb / texel.a * vLit, 0.0, 1.0), 1.0);
}
)";

// Trails: unlit, in the colour given at each corner, which arrives premultiplied.
inline constexpr const char* RIBBON_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* RIBBON_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

}  // namespace engine::shaders
