#pragma once

// A load routine stepped by its owner once per frame. MoveNext runs one step, never blocking, and
// answers whether the routine wants another; once it has answered false it keeps answering false. A
// step that fails throws, and the routine is then finished.
class StepRoutine {
public:
    virtual ~StepRoutine() = default;
    virtual bool MoveNext() = 0;
};
