/*
 * Turns sketched key poses into clips that hold a rotation for every bone. The small builders name
 * bones and places; Bake samples the sketch at even steps, and for each step a Figure solves the
 * limbs whose hand or foot has a place. Rotations are worked out in the figure's space and then
 * stored relative to the parent, so a limb must be solved from the top down, after the hips and
 * chest are known. Limbs without a place keep the turns they were given.
 */
#include "content/characters/Sketch.h"

#include <optional>

#include "content/characters/HumanRig.h"
#include "engine/math/Quat.h"

namespace Rubbleyard::Sketch {
namespace {

using namespace HumanRig;

constexpr float KeysPerSecond = 30;
// For the right arm, in the chest's space: elbows hang down, out and back.
constexpr Vec3 ElbowDirection{0.6f, -0.7f, -0.45f};

/// A limb's lower two bones follow its upper one in the rig.
Bone UpperLeg(Side side) {
    return side == Left ? LeftUpLeg : RightUpLeg;
}

Bone UpperArm(Side side) {
    return side == Left ? LeftArm : RightArm;
}

// Works only while the enum lists a limb's three bones one after another, from the top down.
Bone Below(Bone bone, int steps = 1) {
    return static_cast<Bone>(bone + steps);
}

std::string_view EndOf(Bone upper) {
    return Bones[Below(upper, 2)].name;
}

/// One moment of a sketch, worked out into a rotation for every bone.
class Figure {
public:
    // The order matters: the solvers start from the hips' offset and the turns of hips and chest,
    // so all of these are read first. Bones without a rotation track stay in their rest pose. The
    // clip is held by reference and must outlive the figure.
    Figure(const AnimationClip& sketchClip, float atTime) : sketch(sketchClip), time(atTime) {
        for (std::size_t bone = 0; bone < BoneCount; ++bone) {
            local[bone] = Quat::Euler(Sample(Bones[bone].name, Channel::Rotation).value_or(Vec3()));
        }
        hipsOffset = Sample(Bones[Hips].name, Channel::Position).value_or(Vec3());
        for (const Side side : {Left, Right}) {
            SolveLeg(UpperLeg(side));
            SolveArm(UpperArm(side), side);
        }
    }

    Vec3 hipsOffset;
    std::array<Quat, BoneCount> local;

private:
    // Empty means that the clip has no such track at all, not that it lacks a key at this time.
    // That is why an arm cannot switch between free and placed within a clip: one placed key makes
    // the solver run at every moment.
    std::optional<Vec3> Sample(std::string_view bone, Channel channel) const {
        for (const AnimationClip::Track& track : sketch.Tracks()) {
            if (track.bone == bone && track.channel == channel) return track.Sample(time);
        }
        return {};
    }

    Quat RotationOf(Bone bone) const {
        return bone == Hips ? local[bone] : Quat(RotationOf(Bones[bone].parent) * local[bone]);
    }

    Vec3 PositionOf(Bone bone) const {
        const Bone parent = Bones[bone].parent;
        return bone == Hips ? RestOffset(Hips) + hipsOffset
                            : PositionOf(parent) + RotationOf(parent) * RestOffset(bone);
    }

    // Takes a rotation in the figure's space and stores it relative to the parent, whose own
    // rotation must be final by then.
    void Face(Bone bone, const Quat& rotation) { local[bone] = RotationOf(Bones[bone].parent).Inverse() * rotation; }

    void SolveLeg(Bone upper) {
        const std::optional<Vec3> ankle = Sample(EndOf(upper), Channel::Position);
        if (!ankle) return;
        // A foot's sketched turn is meant in the figure's space. Facing it again after the shin
        // has moved keeps a planted sole flat, whatever the knee does.
        const Quat sole = local[Below(upper, 2)];
        // Square to the leg and to the hips' right. With the ankle straight below the hip this
        // points along +z, so the knee bulges forward and turns with the hips.
        const Vec3 knee = Cross(*ankle - PositionOf(upper), local[Hips] * Axis::Right);
        Bend(upper, *ankle, Length(RestOffset(Below(upper, 2))), knee, 1);
        Face(Below(upper, 2), sole);
    }

    void SolveArm(Bone upper, Side side) {
        const std::optional<Vec3> fist = Sample(EndOf(upper), Channel::Position);
        if (!fist) return;
        const Bone hand = Below(upper, 2);
        const Vec3 elbow = RotationOf(Body) * (ElbowDirection * Vec3(Sign(side), 1, 1));
        // Without a turn of its own the hand stays in line with the forearm, so the two count as
        // one bone that ends in the fist: 0.27 + 0.0675 = 0.3375 m.
        if (!Sample(EndOf(upper), Channel::Rotation)) {
            Bend(upper, *fist, Length(RestOffset(hand) + FistCenter), elbow, -1);
            return;
        }
        // The sketched turn is that of the barrel, so the hand is pitched back by 90 degrees from
        // it. The arm then has to bring the wrist, not the fist, to its place, hence the fist's
        // offset is taken off the goal.
        const Quat wrist = local[hand] * Quat::Euler(-BarrelPitch, 0, 0);
        Bend(upper, *fist - wrist * FistCenter, Length(RestOffset(hand)), elbow, -1);
        Face(hand, wrist);
    }

    /// Brings a limb's end to `goal` with the middle joint towards `bulge`. Knees fold one way (1), elbows the other.
    void Bend(Bone upper, const Vec3& goal, float lowerLength, const Vec3& bulge, float fold) {
        const float upperLength = Length(RestOffset(Below(upper)));
        const Vec3 start = PositionOf(upper);
        const Vec3 along = Normalized(goal - start);
        const Vec3 across = Normalized(ProjectOnPlane(bulge, along));
        // A goal out of reach leaves the limb straight and pointing at it. Otherwise the law of
        // cosines puts the middle joint `ahead` along the line and the rest sideways: for a leg of
        // two 0.315 m bones and a span of 0.6 m, 0.3 m ahead and about 0.096 m out. The max keeps
        // rounding from putting a negative number under the root when the limb is straight.
        const float span = std::min(Distance(goal, start), upperLength + lowerLength);
        const float ahead = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
        const Vec3 middle =
            along * ahead + across * std::sqrt(std::max(upperLength * upperLength - ahead * ahead, 0.0f));
        // Knees bulge forward and elbows back, which would turn the hinge round; `fold` undoes
        // that, so both bend about the bone's own x axis, as the ragdoll's limits expect.
        const Vec3 hinge = Cross(across, along) * fold;
        const auto hanging = [&](const Vec3& segment) { return Quat::LookAlong(Cross(segment, hinge), -segment); };
        Face(upper, hanging(middle));
        Face(Below(upper), hanging(along * span - middle));
    }

    const AnimationClip& sketch;
    float time;
};

/// Of a rotation's two ways round, the one nearer to `previous`, which it then replaces.
Vec3 AxisAngleNear(Quat& previous, const Quat& rotation) {
    // A quaternion and its negative are the same rotation, but give different angles. Staying near
    // the previous key keeps the numbers continuous: a turn that goes from 170 to 190 degrees is
    // written as 190 and not as 170 the other way, which would spin the bone between two keys.
    previous = glm::dot<float, glm::defaultp>(previous, rotation) < 0 ? Quat(-rotation) : rotation;
    const Vec3 axis{previous.x, previous.y, previous.z};
    return Normalized(axis) * Degrees(2 * std::atan2(Length(axis), previous.w));
}

}  // namespace

KeyPose Pelvis(const Vec3& offset, float pitch, float yaw, float roll) {
    return {Shift(Bones[Hips].name, offset), Turn(Bones[Hips].name, pitch, yaw, roll)};
}

KeyPose Chest(float pitch, float yaw, float roll) {
    return {Turn(Bones[Body].name, pitch, yaw, roll)};
}

KeyPose Gaze(float pitch, float yaw, float roll) {
    return {Turn(Bones[Head].name, pitch, yaw, roll)};
}

KeyPose Foot(Side side, const Vec3& ankle, float pitch, float yaw) {
    return {Shift(EndOf(UpperLeg(side)), ankle), Turn(EndOf(UpperLeg(side)), pitch, yaw)};
}

KeyPose Planted(Side side, float forward) {
    constexpr float ToeOut = 7;
    return Foot(side, {Sign(side) * FootSpread, AnkleHeight, forward}, 0, Sign(side) * ToeOut);
}

KeyPose Arm(Side side, float raise, float spread, float bend) {
    const Bone upper = UpperArm(side);
    // Raise and bend are negated because positive pitch would swing a hanging arm backward.
    return {Turn(Bones[upper].name, -raise, 0, Sign(side) * spread), Turn(Bones[Below(upper)].name, -bend)};
}

KeyPose Reach(Side side, const Vec3& place) {
    return {Shift(EndOf(UpperArm(side)), place)};
}

KeyPose Grip(Side side, const Vec3& place, float pitch, float yaw, float roll) {
    // The added turn is what makes SolveArm treat the hand as holding something, even when all
    // three angles are 0.
    return With(Reach(side, place), {Turn(EndOf(UpperArm(side)), pitch, yaw, roll)});
}

KeyPose Wield(const Vec3& place, float pitch, float yaw) {
    // SolveArm takes BarrelPitch off again, so the hand ends up HaftPitch short of the haft: for a
    // pitch of -60, Grip gets 10 and the hand is at -80.
    return Grip(Right, place, pitch + BarrelPitch - HaftPitch, yaw);
}

KeyPose Join(std::initializer_list<KeyPose> parts) {
    KeyPose pose;
    for (const KeyPose& part : parts) pose = With(std::move(pose), part);
    return pose;
}

SharedClip Bake(const ClipDesc& sketch) {
    const AnimationClip motion(sketch);
    // The length is set outright, because some sketches give none and a looped clip's last key
    // lies before its end.
    ClipDesc baked{.name = sketch.name, .loop = sketch.loop, .length = motion.Length(), .events = sketch.events};
    const int steps = static_cast<int>(std::ceil(motion.Length() * KeysPerSecond));
    std::array<Quat, BoneCount> previous;
    // A loop leaves out the final step, whose pose is that of step 0 again; other clips need it to
    // reach their last pose. A loop of 0.16 s takes 4.8 steps, rounded up to 5, with keys 0.032 s
    // apart from 0 to 0.128.
    for (int step = 0; step < (sketch.loop ? steps : steps + 1); ++step) {
        const float time = motion.Length() * static_cast<float>(step) / static_cast<float>(steps);
        const Figure figure(motion, time);
        KeyPose pose{Shift(Bones[Hips].name, figure.hipsOffset)};
        for (std::size_t bone = 0; bone < BoneCount; ++bone) {
            const Vec3 turn = AxisAngleNear(previous[bone], figure.local[bone]);
            pose.push_back({std::string(Bones[bone].name), Channel::AxisAngle, turn});
        }
        baked.keys.push_back({time, std::move(pose)});
    }
    return MakeClip(std::move(baked));
}

}  // namespace Rubbleyard::Sketch
