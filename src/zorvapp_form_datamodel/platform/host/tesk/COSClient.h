#pragma once

namespace tesk {

/// Stands for whoever asks the host for something. This host has no private members, so all clients are alike.
class COSClient {};

}  // namespace tesk
