// Fills several images alike from one parameter.
#pragma once

#include <vector>

#include "platform/ui/Image.h"
#include "schema/UsingEngine.h"

class Ui_RadialFill_MBeh : public Behaviour {
public:
    // The fill amounts at a parameter of 0 and of 1.
    float _min = 0;
    float _max = 0;
    float _lerpT = 0;
    std::vector<Ref<ui::Image>> _images;
    FIELDS(_min, _max, _lerpT, _images)

    void LerpT(float value) {
        _lerpT = value;
        Refresh();
    }

    void Refresh() {
        for (const Ref<ui::Image>& image : _images) image->fillAmount = Math::Lerp(_min, _max, _lerpT);
    }

private:
    void OnEnable() override { Refresh(); }
};
