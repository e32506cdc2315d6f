#pragma once

#include <cstdint>

namespace QARVO::Play::Entities {

// Anything with a battle serial.
class ICommonEntity {
public:
    virtual ~ICommonEntity() = default;
    // Unique among the live entities of one world; 0 means no entity.
    virtual int32_t Serial() const = 0;
};

// A battle entity: a plain object known by its serial, given state by the component managers of
// the world it joins. Entity kinds implement one marker per component kind they carry.
class IEntity : public virtual ICommonEntity {};

}  // namespace QARVO::Play::Entities
