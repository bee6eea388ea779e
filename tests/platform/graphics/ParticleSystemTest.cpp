/*
 * Builds particle systems from short JSON texts, runs them through engine frames and checks how
 * many particles there are, where they are drawn and when a system ends. One helper wraps the
 * given fields in an emitter object and another copies the particles out for reading. Emission,
 * movement and removal happen during a step, so a change made between two steps shows after the
 * next one. The time scale belongs to the global clock and has to be set before the frames that
 * depend on it.
 */
#include "platform/graphics/ParticleSystem.h"

#include "platform/core/Random.h"
#include "platform/time/Clock.h"
#include "support/EngineTest.h"

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // The fields land straight after the type member and its comma, so they must hold at least one
    // JSON member and no trailing comma. Children may stay empty, since they fill an array of
    // their own.
    Ref<ParticleSystem> Make(const std::string& fields, const std::string& children = "") {
        return Spawn(R"({"name": "Emitter", "components": [{"type": "ParticleSystem", )" + fields +
                     R"(}], "children": [)" + children + "]}")
            ->Get<ParticleSystem>();
    }

    static std::vector<Particle> Read(const ParticleSystem& system) {
        std::vector<Particle> particles(system.particleCount());
        system.GetParticles(particles);
        return particles;
    }
};

TEST_F(ParticleSystemTest, EmitsWhatRateAndBurstsAskFor) {
    // Sixty frames make a second, so 150 steps are 2.5 seconds. A rate of 21 gives 52.5, cut to
    // 52, and prewarming adds 21 more. The last burst fires at 0.5, 0.7 and 0.9, and its next
    // time, 1.1, lies past the duration: 3 times 2 is 6.
    const std::pair<const char*, int> afterTwoAndAHalfSeconds[] = {
        {R"("rate": 20.5, "duration": 1)", 20},
        {R"("rate": 21, "looping": true)", 52},
        {R"("rate": 21, "looping": true, "prewarm": 1)", 73},
        {R"("rate": 1e12, "maxParticles": 30)", 30},
        {R"("bursts": [{"count": 7}], "duration": 0)", 7},
        {R"("bursts": [{"count": 7}], "looping": true)", 21},
        {R"("bursts": [{"count": 2, "time": 0.5, "cycles": 9, "interval": 0.2}])", 6},
    };
    for (const auto& [fields, count] : afterTwoAndAHalfSeconds) {
        const Ref<ParticleSystem> system = Make(std::string(R"("lifetime": 9, )") + fields);
        Step(150);
        EXPECT_EQ(system->particleCount(), count) << fields;
    }
}

TEST_F(ParticleSystemTest, TheGameCanResizeABurstAndSteerItsParticlesWhileTimeStandsStill) {
    const Ref<ParticleSystem> system = Make(R"("bursts": [{"count": 1}], "playOnEnable": false, "speed": 50)");
    Clock::SetTimeScale(0);
    system->Play();
    // Resized after Play and before the first frame, so the count has to be read when the burst
    // fires.
    system->bursts[0].count = 3;
    Step(2);

    std::vector<Particle> particles = Read(*system);
    ASSERT_EQ(particles.size(), 3u);
    particles[0].remainingLifetime = 0;
    particles[1].position = {1, 2, 3};
    system->SetParticles(particles);
    Step();
    // A particle with no lifetime left goes even in a frame of zero length, and the second one
    // moves up to index 0.
    ASSERT_EQ(system->particleCount(), 2);
    EXPECT_EQ(Read(*system)[0].position, Vec3(1, 2, 3));
}

TEST_F(ParticleSystemTest, RealTimeParticlesIgnoreTheTimeScale) {
    const Ref<ParticleSystem> system = Make(R"("bursts": [{}], "duration": 0, "lifetime": 0.5, "realTime": true)");
    Clock::SetTimeScale(0);
    // 20 frames are a third of a second, short of the lifetime of 0.5, and 40 are two thirds. The
    // system counts as playing while its particle lives, although its duration is 0.
    Step(20);
    EXPECT_TRUE(system->isPlaying());
    Step(20);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, OnlyWorldSpaceParticlesStayBehind) {
    for (const bool worldSpace : {false, true}) {
        const Ref<ParticleSystem> system = Make(R"("bursts": [{"count": 1}])");
        system->worldSpace = worldSpace;
        system->object().SetPosition({0, 0, 100});
        Step();
        system->object().SetPosition({0, 0, 200});
        Step();

        DrawList list;
        list.Begin({});
        system->Draw(list);
        list.Finish();
        ASSERT_EQ(list.instances().size(), 1u);
        EXPECT_EQ(list.instances()[0].placement[3].z, worldSpace ? 100 : 200);
    }
}

TEST_F(ParticleSystemTest, StoppingAndPlayingReachTheSystemsBelow) {
    const Ref<ParticleSystem> system =
        Make(R"("looping": true)", R"({"name": "Sparks", "components": [{"type": "ParticleSystem", "bursts": [{}]}]})");
    const Ref<ParticleSystem> sparks = system->object().FindChild("Sparks")->Get<ParticleSystem>();
    Step();
    system->Play();
    Step();
    EXPECT_EQ(sparks->particleCount(), 10) << "playing again must not restart";

    system->Stop();
    EXPECT_FALSE(sparks->isPlaying());
    system->Play();
    Step();
    // A plain Stop leaves the ten living particles, and the new Play adds a second burst of ten.
    EXPECT_EQ(sparks->particleCount(), 20);

    system->Stop(ParticleStop::StopEmittingAndClear);
    EXPECT_EQ(sparks->particleCount(), 0);
}

TEST_F(ParticleSystemTest, AnEffectDestroysItselfOnlyAfterItsLastParticle) {
    const Ref<ParticleSystem> system =
        Make(R"("duration": 0.1, "destroyWhenDone": true)",
             R"({"name": "Smoke", "components": [{"type": "ParticleSystem", "bursts": [{}], "lifetime": 2}]})");
    StepSeconds(1.9f);
    EXPECT_TRUE(system);
    StepSeconds(0.2f);
    EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
    Random::Seed(1);
    const int expected = Random::Range(0, 1'000'000);
    Random::Seed(1);
    Make(R"("rate": 100, "speed": [1, 9])");
    Step(10);
    // The speed range calls for random draws, and this matches only if none of them came from the
    // game's generator.
    EXPECT_EQ(Random::Range(0, 1'000'000), expected);
}

}  // namespace
