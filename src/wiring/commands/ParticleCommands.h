// Commands that start and stop particle systems, and set how much they emit.
#pragma once

#include "base/wiring/Commands.h"
#include "base/wiring/Providers.h"
#include "platform/core/Log.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

// A system that is already playing is left alone, unless `_isForce` stops it first.
struct CfCmd_Particle_Play : CfCmd_Base {
    bool _isPlay = true;
    bool _isForce = false;
    float _simulateSec = 0;  // How far ahead it starts.
    ParticleStop _stopBehaviour = ParticleStop::StopEmitting;
    Ref<ParticleSystem> _particle;
    std::vector<Ref<ParticleSystem>> _particles;
    std::vector<Ref<ISceneObjectProvider>> _gameObjProviders;
    FIELDS(_isPlay, _isForce, _simulateSec, _stopBehaviour, _particle, _particles, _gameObjProviders)

    void Run() override {
        if (_particle) Apply(*_particle);
        for (const Ref<ParticleSystem>& system : _particles) Apply(*system);
        for (const auto& provider : _gameObjProviders) Apply(*provider->Get()->Get<ParticleSystem>());
    }

private:
    void Apply(ParticleSystem& system) const {
        if (_isPlay ? _isForce : system.isPlaying()) system.Stop(_stopBehaviour);
        if (!_isPlay || system.isPlaying()) return;
        if (_simulateSec > 0) system.Simulate(_simulateSec);
        system.Play();
    }
};
struct CfCmd_Particle_Play_MBeh : CfCmd_Base_T_MBeh<CfCmd_Particle_Play> {};

// Sets an amount that a float or an integer provider gives. Anything else, or a negative amount, is only logged.
struct CfCmd_Particle_Amount_Base : CfCmd_Base {
    Ref<Behaviour> _providerValue;
    Ref<ParticleSystem> _particle;
    FIELDS(_providerValue, _particle)

    void Run() override {
        const std::optional<float> amount = ProvidedAmount();
        if (!amount || *amount < 0) return Log::Error("_particle.emissionRate value < 0f", host());
        Set(*amount);
    }

private:
    virtual void Set(float amount) = 0;

    [[nodiscard]] std::optional<float> ProvidedAmount() const {
        if (auto* provider = dynamic_cast<IProvider<float>*>(_providerValue.object())) return provider->Get();
        if (auto* provider = dynamic_cast<IProvider<int>*>(_providerValue.object())) return provider->Get();
        return std::nullopt;
    }
};

struct CfCmd_Particle_EmissionRate : CfCmd_Particle_Amount_Base {
    void Set(float amount) override { _particle->rate = amount; }
};
struct CfCmd_Particle_EmissionRate_MBeh : CfCmd_Base_T_MBeh<CfCmd_Particle_EmissionRate> {};

struct CfCmd_Particle_Emission_SetBurst : CfCmd_Particle_Amount_Base {
    void Set(float amount) override { _particle->bursts.at(0).count = Math::RoundToInt(amount); }
};
struct CfCmd_Particle_Emission_SetBurst_MBeh : CfCmd_Base_T_MBeh<CfCmd_Particle_Emission_SetBurst> {};
