#pragma once
// The calendar library in one include: civil and lunar calendars, solar terms, the four pillars,
// the eight-characters chart and the vocabulary tables.
#include "AstroLunar.h"
#include "BaziChart.h"
#include "BaziVocabulary.h"
#include "DayMaster.h"
#include "Gregorian.h"
#include "LunarCalendar.h"
#include "Pillars.h"
#include "SolarTerms.h"
#include "ZiweiVocabulary.h"
