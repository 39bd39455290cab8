#pragma once
// The interface layer: canvases scaled from a reference resolution, element rectangles, labels,
// images, buttons, sliders, scroll views, text entry, layout groups, panel animations, and pointer
// and text input routed to them. Nothing here draws: render/ walks Canvas::all() each frame and
// reads these components (after Canvas::ForceUpdateCanvases()).
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PanelAnimation.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFocus.h"
