#pragma once

#include "data/vocabulary/grade.h"
#include "foundation/locale/locale.h"

// The contracts through which a design row names itself and carries a grade. The names are locale
// keys built from a fixed prefix and the row's id; their texts are looked up in the current language
// when they are shown.

class IHasName {
public:
    virtual ~IHasName() = default;
    virtual Locale GetName() const = 0;
};

class IHasNameDesc : public IHasName {
public:
    virtual Locale GetDesc() const = 0;
};

// A row that carries an item grade; the row keeps it in its own Grade member, which the getter and
// setter read and write.
class IGrade {
public:
    virtual ~IGrade() = default;
    virtual ::Grade GetGrade() const = 0;
    virtual void SetGrade(::Grade grade) = 0;
};
