// The first two steps of start-up, which need nothing from content.
#pragma once

class Contexts;

namespace ContextsExtensions2 {
// Gives new entities their ids, turns loaded scenes into entities, and lets entities die with each other.
void Init(Contexts& contexts);
// Makes the services that no scene or asset owns. None of them reads the registry while it is made.
void InitServices(Contexts& contexts);
}  // namespace ContextsExtensions2
