/*
 * Adds the input blocker and the two fitting behaviours to the type registry that the caller
 * passes in.
 */
#include "base/GameTypes.h"
#include "base/interface/Fitting.h"
#include "base/interface/Layers.h"
#include "platform/content/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

void RegisterInterfaceTypes(TypeRegistry& types) {
    types.Add<InputBlocker>();
    types.Add<Grid_FitSquareChildren_MBeh>();
    types.Add<Circle_RelativeThicknessAndPadding_MBeh>();
}
