// Stands in for JUCE's JPEG codec, and recognises no image. See ../Codecs.cmake.

// clang-format off
namespace juce
{
JPEGImageFormat::JPEGImageFormat() : quality (0.0f) {}
JPEGImageFormat::~JPEGImageFormat() = default;
void JPEGImageFormat::setQuality (float) {}
String JPEGImageFormat::getFormatName() { return "JPEG"; }
bool JPEGImageFormat::usesFileExtension (const File&) { return false; }
bool JPEGImageFormat::canUnderstand (InputStream&) { return false; }
Image JPEGImageFormat::decodeImage (InputStream&) { return {}; }
bool JPEGImageFormat::writeImageToStream (const Image&, OutputStream&) { return false; }
} // namespace juce
