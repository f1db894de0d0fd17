// SPDX-License-Identifier: GPL-3.0-or-later
// What the game needs from its surroundings: message boxes, random numbers, files and pictures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/picture.h"

namespace yolkanto {

enum class Answer { Ok = 1, Yes = 6, No = 7 };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal question with Yes and No and a warning icon.
    virtual Answer askYesNo(const std::string& prompt, const std::string& title) = 0;
    // A modal message with an OK button alone, no icon, under the application's title.
    virtual void tell(const std::string& prompt) = 0;
};

class Random {
public:
    virtual ~Random() = default;
    virtual void seed(std::uint64_t seed) = 0;
    // The next number of a uniform sequence in [0, 1), single precision.
    virtual float next() = 0;
};

// Turns picture bytes into pixels the window can draw; nullptr when that fails.
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    // A picture the program carries inside itself, by its file name ("ImageC10.gif").
    virtual std::shared_ptr<const PicturePixels> decodeBuiltIn(const std::string& name) = 0;
    // The whole contents of a picture file.
    virtual std::shared_ptr<const PicturePixels> decodeFileBytes(const std::string& bytes) = 0;
};

// A picture from a file, or why there is none, said of the file ("is cut short").
struct LoadedPicture {
    Picture picture;
    std::string problem;
};

class Files {
public:
    virtual ~Files() = default;
    // The folder that holds the program, without a trailing separator.
    virtual std::string programFolder() = 0;
    // A new picture object from a file; none when the file is missing or unreadable.
    virtual LoadedPicture loadPicture(const std::string& path) = 0;
};

// Where the game says what went wrong and was worked around, a line at a time.
class Warnings {
public:
    virtual ~Warnings() = default;
    virtual void warn(const std::string& line) = 0;
};

// Everything the rules may ask of the platform, besides the elements themselves.
struct Platform {
    MessageBoxes& boxes;
    Random& random;
    Files& files;
    PictureDecoder& decoder;
    std::uint64_t (*clockSeed)();
    Warnings& warnings;
};

inline constexpr const char* ApplicationTitle = "Yolkanto";

}  // namespace yolkanto
