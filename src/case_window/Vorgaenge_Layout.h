#pragma once
// The case window's layout table (Vorgaenge_Layout.cpp).
#include "platform/Formular.h"

#include <span>

namespace Vorgaenge_Layout {
std::span<const Formular::Steuerelement> Steuerelemente();
}
