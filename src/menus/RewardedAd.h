// How the menus ask for a rewarded advertisement.
#pragma once

#include <string>

#include "schema/Contexts.h"

// Answers through one of the two members, unless the asker is gone by then. A skipped advertisement has failed.
template <class Asker>
void ShowRewardedAd(Contexts& contexts, const std::string& placement, Asker* asker, void (Asker::*onSuccess)(),
                    void (Asker::*onFail)()) {
    const auto answer = [self = Ref(asker)](void (Asker::*member)()) {
        return [self, member] {
            if (self) ((*self).*member)();
        };
    };
    contexts.Services.Ad->Rewarded_Show(placement, answer(onSuccess), answer(onFail), answer(onFail));
}
