/*
 * Looks up a day cell's parts by name once, so later code holds plain pointers.
 */
#include "screens/calendar/DayClass.h"

#include "screens/TemplatePart.h"

DayClass::DayClass(View& cell)
    : cell(&cell), DayImage(TemplatePart(cell, "DayImage")), DayText(TemplatePart(cell, "DayText")),
      DayStarImage(TemplatePart(cell, "DayStarImage")) {}
