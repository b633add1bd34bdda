#pragma once
#include "corvane/singleton.h"

// The localisation types. Every text of the game is its fixed English text;
// these carry no behaviour and no step reads them yet. They mark where
// translated strings would plug in.
class Language {
public:
    static constexpr int ENGLISH = 0;
};

class BaseStrings {
public:
    virtual ~BaseStrings() = 0;
};
inline BaseStrings::~BaseStrings() = default;

class EnglishStrings : public BaseStrings {};

class LocalizationManager : public Corvane::Singleton<LocalizationManager> {};

enum class StringType {
    EMPTY,
    DUMMY,
    GM_REGULAR,
    GM_REVERSE,
    GM_ZEN,
    OF_RATE_TITLE,
    OF_RATE_TOP_TEXT,
    OF_RATE_BOTTOM_TEXT,
    OF_RATE_CTA,
};
