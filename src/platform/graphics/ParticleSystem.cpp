/*
 * Runs particle systems through their life: playing resets the emitter, each phase moves the live
 * particles and emits new ones, and drawing places them without changing them. A system that does
 * not loop goes from emitting to running out, and stops when its last particle is gone. Play, Stop
 * and Simulate act on the whole tree of objects below, while enabling and disabling act on one
 * system. World-space particles take on the emitter's matrix when emitted, local ones each time
 * they are drawn.
 */
#include "platform/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/PerRun.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kSkipStep = 1 / 30.0f;  // seconds of one step while running ahead
constexpr float kShortestLoop = 0.01f;

struct Shared {
    Shared() {
        for (Vec3 corner : {Vec3{-1, -1, 0}, Vec3{-1, 1, 0}, Vec3{1, 1, 0}, Vec3{1, -1, 0}}) {
            // The square is one unit wide, so scaling it by a particle's width gives that width;
            // the normals hold the distance toward the soft edge.
            spot->vertices.push_back({.position = corner * 0.5f, .normal = corner});
        }
        spot->indices = {0, 1, 2, 0, 2, 3};
        spot->twoSided = true;
        spot->Measure();
    }

    std::shared_ptr<Geometry> spot = std::make_shared<Geometry>();
    std::uint32_t nextSeed = 0;
};

template <class Visit>
void ForEachSystem(SceneObject& root, const Visit& visit) {
    root.Walk([&](SceneObject& object) {
        for (const auto& behaviour : object.behaviours()) {
            if (auto* system = Cast<ParticleSystem>(*behaviour)) visit(*system);
        }
    });
}

// The cube root of the change in volume: scales of 2, 4 and 1 average to 2.
float AverageScale(const Mat4& matrix) { return std::cbrt(std::abs(glm::determinant(glm::mat3(matrix)))); }

Vec3 DirectionOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : fallback;
}

}  // namespace

void ParticleSystem::Play() {
    ForEachSystem(object(), [](ParticleSystem& system) {
        if (system._state != State::Emitting) system.Begin(system.prewarm);
    });
}

void ParticleSystem::Restart() {
    // Play passes over systems that are emitting, so they have to be stopped first.
    Stop(ParticleStop::StopEmittingAndClear);
    Play();
}

void ParticleSystem::Stop(ParticleStop how) {
    ForEachSystem(object(), [how](ParticleSystem& system) {
        system._state = State::Stopped;
        if (how == ParticleStop::StopEmittingAndClear) system._particles.clear();
    });
}

void ParticleSystem::Simulate(float seconds) {
    ForEachSystem(object(), [seconds](ParticleSystem& system) {
        // Begin leaves live particles alone, so the old ones are cleared here.
        system._particles.clear();
        system.Begin(seconds);
    });
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const size_t count = std::min(buffer.size(), _particles.size());
    std::copy_n(_particles.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    _particles.assign(particles.begin(), particles.end());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable && _state != State::Emitting) Begin(prewarm);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _state = State::Stopped;
    _ranOut = false;
    _particles.clear();
}

void ParticleSystem::OnPhase(Phase) {
    // A stopped system still steps while it has particles, so that they finish their flight.
    if (isPlaying() || !_particles.empty()) Step(realTime ? Clock::unscaledDeltaTime() : Clock::deltaTime());
    // `_ranOut` stays set until the next Begin or disabling, so this check repeats each phase
    // until the systems below are done too.
    if (!destroyWhenDone || !_ranOut) return;

    bool busy = false;
    ForEachSystem(object(), [&](ParticleSystem& system) { busy |= system.isPlaying() || system.particleCount() > 0; });
    if (!busy) object().Destroy();
}

void ParticleSystem::Begin(float secondsAhead) {
    _state = State::Emitting;
    _ranOut = false;
    _time = 0;
    // Below zero, so that a burst at time 0 still counts as not yet emitted.
    _burstsUntil = -1;
    _owed = 0;
    // Forgotten so that a move made between two plays does not smear the first particles.
    _lastPosition.reset();
    _chance = Noise::Sequence(PerRun<Shared>().nextSeed++);
    // Cut into short steps, the last one taking the rest: 0.05 seconds run as 1/30 and then 1/60.
    // Ten seconds cost about 300 steps.
    for (; secondsAhead > 0; secondsAhead -= kSkipStep) Step(std::min(secondsAhead, kSkipStep));
}

void ParticleSystem::Step(float seconds) {
    // Moving comes before emitting, so that new particles are first seen unaged at their starting
    // place. The check for running out comes last, so that it counts those just emitted.
    Move(seconds);
    if (_state == State::Emitting) RunEmitter(seconds);
    if (_state == State::RunningOut && _particles.empty()) {
        _state = State::Stopped;
        _ranOut = true;
    }
}

void ParticleSystem::Move(float seconds) {
    Vec3 pull{0, -kGravity * gravityMultiplier * seconds, 0};
    // Local velocities turn with the emitter, so the world's downward pull is turned back into its
    // space.
    if (!worldSpace && gravityMultiplier != 0) pull = glm::conjugate(object().rotation()) * pull;
    // The exponential makes drag independent of the step: at a drag of 1, two steps of half a
    // second keep 0.61 each, together the 0.37 of one full second.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = (particle.velocity + pull) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Keeps the order of the rest, which GetParticles relies on for oldest first.
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::RunEmitter(float seconds) {
    // A looping system needs a length above zero, or the loop below would never end.
    const float loop = looping ? std::max(duration, kShortestLoop) : duration;
    // Without looping, only the time left earns particles: at 0.9 of 1 second, a step of 0.25
    // counts as 0.1.
    _owed += std::max(rate, 0.0f) * (looping ? seconds : std::clamp(loop - _time, 0.0f, seconds));
    _time += seconds;
    // Each completed loop first emits its remaining bursts. In a loop of 1 second, a step from 0.9
    // to 1.1 emits those after 0.9 up to 1, then those from the start up to 0.1.
    for (; looping && _time >= loop; _time -= loop, _burstsUntil = -1) Emit(CountBursts(_burstsUntil, loop), Vec3{0});
    Emit(CountBursts(_burstsUntil, std::min(_time, loop)), Vec3{0});
    _burstsUntil = _time;

    // A fast emitter spreads a step's particles along its way, or they would hang in clumps a frame apart.
    Vec3 smear{0};
    if (worldSpace) {
        const Vec3 position = object().position();
        // Points from the present position back to the last one; each particle is set back by a
        // random share of it. The first step has no smear.
        smear = _lastPosition.value_or(position) - position;
        _lastPosition = position;
    }
    // Fractions carry over: owing 1.5 emits 1 and keeps 0.5 for the next step.
    const float whole = std::floor(_owed);
    _owed -= whole;
    // Limited before the cast, as a huge float would not fit an int.
    Emit(static_cast<int>(std::min(whole, static_cast<float>(maxParticles))), smear);

    if (!looping && _time >= loop) _state = State::RunningOut;
}

int ParticleSystem::CountBursts(float from, float to) const {
    int count = 0;
    for (const ParticleBurst& burst : bursts) {
        for (int cycle = 0; cycle < burst.cycles; ++cycle) {
            const float time = burst.time + burst.interval * cycle;
            // Open at the start and closed at the end, so that adjoining spans neither repeat nor
            // miss a burst.
            if (time > from && time <= to) count += std::min(burst.count, maxParticles);
        }
    }
    return count;
}

void ParticleSystem::Emit(int count, Vec3 smear) {
    // Particles beyond the limit are dropped, not postponed. The room can be negative after
    // SetParticles.
    count = std::min(count, maxParticles - particleCount());
    if (count <= 0) return;
    const Mat4 space = worldSpace ? object().worldMatrix() : Mat4{1};
    const float scale = AverageScale(space);

    for (int i = 0; i < count; ++i) {
        const float around = glm::radians(_chance.In({0, 360}));
        const Vec3 outward{std::sin(around), 0, std::cos(around)};
        Vec3 direction = _chance.InCone(shape == EmitterShape::Sphere ? 180 : angle);
        Vec3 start{0};
        switch (shape) {
            // The cube root fills the ball evenly, an eighth of the particles lying within half
            // the radius; the square root below does the same for the disc.
            case EmitterShape::Sphere: start = direction * (radius * std::cbrt(_chance.Next())); break;
            case EmitterShape::Cone: start = outward * (radius * std::sqrt(_chance.Next())); break;
            case EmitterShape::Ring: start = outward * radius, direction = outward; break;
            case EmitterShape::Box: start = _chance.InCube() * box * 0.5f; break;
        }

        Particle& particle = _particles.emplace_back();
        particle.position = Vec3(space * Vec4(start, 1)) + smear * _chance.Next();
        // The zero leaves the emitter's position out of the velocity.
        particle.velocity = Vec3(space * Vec4(direction * _chance.In(speed), 0));
        particle.size = _chance.In(size) * scale;
        particle.remainingLifetime = particle.startLifetime = _chance.In(lifetime);
        particle.color = startColor;
        if (!colors.empty())
            particle.color = startColor * colors[static_cast<size_t>(_chance.Next() * colors.size()) % colors.size()];
        if (facing == ParticleFacing::Tumble) particle.axis = _chance.InCone(180);
        particle.spin = _chance.In(spin);
        particle.angle = particle.spin != 0 ? _chance.In({0, 360}) : 0;
    }
}

// `particle` is in world space here.
Mat4 ParticleSystem::Placement(const Particle& particle, float width, const View& view) const {
    Quat rotation = view.rotation * Math::AngleAxis(particle.angle, {0, 0, 1});
    if (facing == ParticleFacing::Tumble) rotation = Math::AngleAxis(particle.angle, particle.axis);
    if (facing == ParticleFacing::Emitter) rotation = object().rotation() * Math::AngleAxis(particle.angle, {0, 1, 0});
    if (facing != ParticleFacing::Velocity) return Math::Compose(particle.position, rotation, Vec3{width});

    // The width runs across both the flight and the line from the camera, so the particle turns
    // about its path to face the viewer. The fallbacks cover one that stands still or flies
    // straight along that line.
    const Vec3 y = DirectionOr(particle.velocity, {0, 1, 0});
    const Vec3 x = DirectionOr(glm::cross(y, particle.position - view.position), {1, 0, 0});
    return {Vec4(x * width, 0), Vec4(y * width * lengthScale, 0), Vec4(glm::cross(x, y) * width, 0),
            Vec4(particle.position, 1)};
}

void ParticleSystem::Draw(DrawList& list) const {
    if (_particles.empty() || (facing == ParticleFacing::Velocity && lengthScale == 0)) return;
    const Mat4 space = worldSpace ? Mat4{1} : object().worldMatrix();
    // This is 1 for world-space particles, whose size already took in the emitter's scale in Emit.
    const float scale = AverageScale(space);

    const size_t slots = mesh ? mesh->sections().size() : 1;
    // Each slot draws all the particles again with its own material.
    for (size_t slot = 0; slot < slots; ++slot) {
        const Geometry& geometry = mesh ? *mesh->sections()[slot] : *PerRun<Shared>().spot;
        Look look = LookOf(slot);
        look.sortPoint = object().position();
        if (!mesh) look.lit = false, look.hardness = std::max(hardness, 1.0f);
        const Color tint = look.color;

        // A copy, since position and velocity are turned into world space below and the stored
        // ones must stay as they are.
        for (Particle particle : _particles) {
            if (particle.remainingLifetime <= 0) continue;
            // From 0 at birth to 1 at the end: with 0.5 of 2 seconds left it is 0.75.
            const float age = 1 - particle.remainingLifetime / particle.startLifetime;
            const float width = particle.size * scale * (sizeOverLife.empty() ? 1 : sizeOverLife.Evaluate(age));
            particle.position = Vec3(space * Vec4(particle.position, 1));
            particle.velocity = Vec3(space * Vec4(particle.velocity, 0));
            look.color = tint * particle.color * colorOverLife.Evaluate(age);
            list.Add(geometry, Placement(particle, width, list.view()), look);
        }
    }
}

}  // namespace engine
