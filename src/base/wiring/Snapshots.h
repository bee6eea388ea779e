// A snapshot stores a few values of an object and writes them back later, so that a view which is used again starts
// from its designed look. One Keep serves any number of Restores.
#pragma once

#include "platform/scene/Behaviour.h"
#include "schema/UsingEngine.h"

struct IKeepRestore {
    virtual ~IKeepRestore() = default;
    virtual void Keep() = 0;
    virtual void Restore() = 0;
};

struct KeepRestore_Base : IKeepRestore {};

struct KeepRestore_Base_MBeh : Behaviour, IKeepRestore {};

// Content writes the snapshot's fields directly on the wrapper.
template <class T>
struct KeepRestore_Base_T_MBeh : KeepRestore_Base_MBeh {
    T _keepRestore;
    FIELDS(FieldsOf(_keepRestore))

    void Keep() override { _keepRestore.Keep(); }
    void Restore() override { _keepRestore.Restore(); }
};
