// Filters that take one sample at a time. Frequencies are in hertz.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "sounds/Synthesis.h"

// Falls by 6 dB an octave.
class LowPass {
public:
    explicit LowPass(double frequency) : _rate(1 - std::exp(-2 * std::numbers::pi * frequency / kSampleRate)) {}

    double Pass(double value) { return _value += _rate * (value - _value); }

private:
    double _rate;
    double _value = 0;
};

// Two state-variable stages, which stay stable while the centre moves. One alone would let too much hiss through.
class BandPass {
public:
    // `width` is the band's width over its centre.
    double Pass(double value, double centre, double width) {
        const double tuning = std::tan(std::numbers::pi * centre / kSampleRate);
        for (Stage& stage : _stages) {
            const double band = (stage.band + tuning * (value - stage.low)) / (1 + tuning * (tuning + width));
            stage.band = 2 * band - stage.band;
            stage.low += 2 * tuning * band;
            value = band * width;
        }
        return value;
    }

private:
    struct Stage {
        double band = 0;
        double low = 0;
    };

    Stage _stages[2];
};

// A small, warm hall: echoes that grow duller with each round, smeared by all-pass stages.
class Reverb {
public:
    // The two sides, 0 and 1, echo at slightly different times, which gives width.
    explicit Reverb(int side) {
        for (const int length : {1201, 1327, 1453, 1583, 1721, 1867}) _echoes.push_back({Delay(length + side * 31)});
        for (const int length : {523, 367, 149}) _smears.emplace_back(length + side * 13);
    }

    // The reverberation alone.
    double Pass(double dry) {
        const double sent = dry - _bass.Pass(dry);
        double value = 0;
        for (Echo& echo : _echoes) {
            const double heard = echo.dulling.Pass(echo.delay.oldest());
            echo.delay.Push(sent + kEchoFeedback * heard);
            value += heard / static_cast<double>(_echoes.size());
        }
        for (Delay& smear : _smears) {
            const double heard = smear.oldest();
            const double fed = value + kSmearFeedback * heard;
            smear.Push(fed);
            value = heard - kSmearFeedback * fed;
        }
        return value;
    }

private:
    static constexpr double kEchoFeedback = 0.78;
    static constexpr double kSmearFeedback = 0.6;

    class Delay {
    public:
        explicit Delay(int samples) : _line(samples) {}

        [[nodiscard]] double oldest() const { return _line[_next]; }
        void Push(double value) {
            _line[_next] = value;
            if (++_next == _line.size()) _next = 0;
        }

    private:
        std::vector<double> _line;
        size_t _next = 0;
    };

    struct Echo {
        Delay delay;
        LowPass dulling{4500};
    };

    LowPass _bass{250};  // Kept dry, or it would turn to mud.
    std::vector<Echo> _echoes;
    std::vector<Delay> _smears;
};
