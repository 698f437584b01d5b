#pragma once

/// The kinds of advertisement.
enum class AdFormat { Banner, Interstitial, Rewarded };
