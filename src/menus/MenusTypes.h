// The content types of the windows and screens.
#pragma once

class TypeRegistry;

void RegisterMenuTypes(TypeRegistry& types);

void RegisterWindowTypes(TypeRegistry& types);
void RegisterButtonTypes(TypeRegistry& types);
void RegisterProgressScreenTypes(TypeRegistry& types);
