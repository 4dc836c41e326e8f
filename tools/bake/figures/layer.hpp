#pragma once

#include "bake/figures/costume.hpp"

namespace mossbay::bake::figures {

/// Moves tones along their ramps. What falls off the dark end becomes ink.
class Shader {
public:
    explicit Shader(const Ramp& ink) : ink_(&ink) {}

    Tone step(Tone tone, int by) const;
    Tone outline() const { return {ink_, 0}; }

private:
    const Ramp* ink_;
};

/// One part as it looks in one frame, shaded, and what it does to whatever lies beneath.
struct Layer {
    Plane<Tone> tones;
    Plane<char> shadow;  ///< By how many tones.
    bool outlined = true;
    double depth = 0;
};

/// The moment at which a costume is painted.
struct Sitting {
    const Costume& costume;
    const Skeleton& skeleton;
    const Pose& pose;
    int frame;
    const Shader& shader;
};

/// `dim` darkens the whole part by so many tones.
Layer paint_part(const Part& part, const Sitting& sitting, int dim);

}  // namespace mossbay::bake::figures
