#pragma once
// The calendar library in one include: civil and lunar calendars, solar terms, the four pillars,
// the eight-characters chart and the vocabulary tables.
#include "core/calendar/AstroLunar.h"
#include "core/calendar/BaziChart.h"
#include "core/calendar/BaziVocabulary.h"
#include "core/calendar/DayMaster.h"
#include "core/calendar/Gregorian.h"
#include "core/calendar/LunarCalendar.h"
#include "core/calendar/Pillars.h"
#include "core/calendar/SolarTerms.h"
#include "core/calendar/ZiweiVocabulary.h"
