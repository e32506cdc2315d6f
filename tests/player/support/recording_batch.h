#pragma once

#include <vector>

#include "player/document_batch.h"

// A batch that keeps what was queued, for tests to read back.
class RecordingBatch : public QARVO::Model::DB::IDocumentBatch {
public:
    std::vector<QARVO::Model::DB::DocumentWrite> Writes;

protected:
    void Queue(QARVO::Model::DB::DocumentWrite write) override { Writes.push_back(std::move(write)); }
};
