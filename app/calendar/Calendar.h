#pragma once
// The calendar library in one include: civil and lunar calendars, solar terms, the four pillars,
// the eight-characters chart and the vocabulary tables.
#include "app/calendar/AstroLunar.h"
#include "app/calendar/BaziChart.h"
#include "app/calendar/BaziVocabulary.h"
#include "app/calendar/DayMaster.h"
#include "app/calendar/Gregorian.h"
#include "app/calendar/LunarCalendar.h"
#include "app/calendar/Pillars.h"
#include "app/calendar/SolarTerms.h"
#include "app/calendar/ZiweiVocabulary.h"
