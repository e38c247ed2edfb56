// Every file the game loads is listed in tools/asset_manifest.tsv with the content size at
// which it is shown. These tests load each one the way the desktop backend does and check
// that the art is drawn at twice that size, that sounds and fonts decode, and that assets/
// holds nothing unlisted.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(GRIB_SOURCE_DIR) / "assets";
const fs::path kManifest = fs::path(GRIB_SOURCE_DIR) / "tools" / "asset_manifest.tsv";

// One manifest line. The path is relative to assets/ with forward slashes, and w and h are content
// units, which must be above zero for images.
struct Entry {
  std::string path;
  std::string kind;
  int w = 0;
  int h = 0;
};

// Failures name the file rather than dumping the struct's bytes.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.path; }

// Columns are path, kind, width and height, separated by tabs. A file that cannot be opened gives
// an empty list and no error here; ListsEveryKindWithSizesForImages reports that case.
std::vector<Entry> readManifest() {
  std::vector<Entry> out;
  std::ifstream in(kManifest);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cols(line);
    Entry e;
    std::string w, h;
    std::getline(cols, e.path, '\t');
    std::getline(cols, e.kind, '\t');
    std::getline(cols, w, '\t');
    std::getline(cols, h, '\t');
    // A missing column and a text that is not a number both become 0, which the size checks then
    // report if the entry is an image.
    e.w = w.empty() ? 0 : std::atoi(w.c_str());
    e.h = h.empty() ? 0 : std::atoi(h.c_str());
    out.push_back(e);
  }
  return out;
}

// Read once, on first use, and shared by the tests and the parameter list. gtest asks for the
// parameters before MediaEnvironment is set up, so reading the manifest must not need SDL.
const std::vector<Entry>& manifest() {
  static const std::vector<Entry> entries = readManifest();
  return entries;
}

std::set<std::string> manifestPaths() {
  std::set<std::string> paths;
  for (const Entry& e : manifest()) paths.insert(e.path);
  return paths;
}

// A plain name whose "@2x" twin is also listed is the 1x variant; everything else is
// drawn at twice its content size.
int pixelScale(const std::string& path) {
  if (path.find("@2x") != std::string::npos) return 2;
  const auto dot = path.rfind('.');
  const std::string twin = path.substr(0, dot) + "@2x" + path.substr(dot);
  return manifestPaths().count(twin) ? 1 : 2;
}

// gtest runs SetUp once before the first test and TearDown once after the last. The libraries are
// closed in the reverse of the order in which they were opened.
class MediaEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // The dummy driver lets the tests run on machines without a sound device. It must be set
    // before SDL_Init reads it, and the 1 replaces a value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // IMG_Init returns the set of formats that are ready, so the PNG bit is tested rather than the
    // whole value. Mix_Init works the same way for MP3.
    ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError();
    ASSERT_NE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, 0) << Mix_GetError();
    // SDL_mixer converts loaded chunks to the format opened here. checkSound reads samples as
    // 16-bit integers, so the two must change together.
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  }
  void TearDown() override {
    TTF_Quit();
    Mix_CloseAudio();
    Mix_Quit();
    IMG_Quit();
    SDL_Quit();
  }
};

// gtest takes ownership of the environment. Initialising a global registers it before main runs,
// and so before any test starts.
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new MediaEnvironment);

TEST(AssetManifest, ListsEveryKindWithSizesForImages) {
  const auto& entries = manifest();
  ASSERT_FALSE(entries.empty()) << "cannot read " << kManifest;
  std::set<std::string> seen;
  for (const Entry& e : entries) {
    EXPECT_TRUE(seen.insert(e.path).second) << "listed twice: " << e.path;
    EXPECT_TRUE(e.kind == "image" || e.kind == "sound" || e.kind == "font" ||
                e.kind == "licence")
        << e.path << ": unknown kind " << e.kind;
    if (e.kind == "image") {
      EXPECT_GT(e.w, 0) << e.path;
      EXPECT_GT(e.h, 0) << e.path;
    }
  }
}

class AssetFile : public ::testing::TestWithParam<Entry> {};

void checkImage(const Entry& e, const fs::path& file) {
  SDL_Surface* img = IMG_Load(file.c_str());
  ASSERT_NE(img, nullptr) << e.path << ": " << IMG_GetError();
  // A 50x30 entry at scale 2 wants 100x60 px. 101x60 still passes: the shape test gives |101*30 -
  // 60*50| = 30, not above 50, and the width is off by 1. 102x60 fails both.
  const int s = pixelScale(e.path);
  // Aspect ratio of the shown size, to within a pixel of rounding.
  EXPECT_LE(std::abs(img->w * e.h - img->h * e.w), std::max(e.w, e.h))
      << e.path << ": " << img->w << "x" << img->h << " px is not shaped like " << e.w << "x"
      << e.h;
  EXPECT_LE(std::abs(img->w - s * e.w), 1) << e.path << ": width " << img->w << " px, want "
                                            << s * e.w << " (" << s << "x content)";
  EXPECT_LE(std::abs(img->h - s * e.h), 1) << e.path << ": height " << img->h << " px, want "
                                            << s * e.h << " (" << s << "x content)";
  SDL_FreeSurface(img);
}

void checkSound(const Entry& e, const fs::path& file) {
  // The file is loaded in two ways: as streamed music, and as a chunk decoded whole into memory,
  // whose samples can be measured.
  Mix_Music* mus = Mix_LoadMUS(file.c_str());
  ASSERT_NE(mus, nullptr) << e.path << ": " << Mix_GetError();
  Mix_FreeMusic(mus);
  // The last argument makes SDL_mixer close the file handle itself.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
  ASSERT_NE(chunk, nullptr) << e.path << ": " << Mix_GetError();
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // The device may have opened with other values than those asked for, so the rate and channel
  // count are read back before they are used below.
  ASSERT_NE(Mix_QuerySpec(&freq, &format, &channels), 0);
  const auto* pcm = reinterpret_cast<const int16_t*>(chunk->abuf);
  // alen is in bytes, at two bytes per sample and one sample per channel in a frame. With one
  // channel at 44100 Hz, 88200 bytes are 44100 frames, or one second.
  const size_t frames = chunk->alen / (2 * channels);
  const double seconds = static_cast<double>(frames) / freq;
  // Takes a half-open range of frames and scales it by the channel count because samples are
  // interleaved. The samples widen to int, so the absolute value of -32768 fits.
  auto peak = [&](size_t from, size_t to) {
    int p = 0;
    for (size_t i = from * channels; i < to * channels; ++i) p = std::max(p, std::abs(pcm[i]));
    return p;
  };
  EXPECT_GT(seconds, 0.05) << e.path;
  EXPECT_GT(peak(0, frames), 8000) << e.path << ": nearly silent";
  // Length alone decides what counts as a loop, so a sound between 10 and 20 s fails the first
  // check below.
  if (seconds > 10) {
    // A looping track: 20 to 40 s, quiet at both ends so the join does not click.
    EXPECT_GE(seconds, 20.0) << e.path;
    EXPECT_LE(seconds, 40.0) << e.path;
    // A two-hundredth of a second: 220 frames at 44100 Hz. The track is longer than 10 s here, so
    // frames - edge cannot wrap below zero.
    const size_t edge = static_cast<size_t>(freq) / 200;
    EXPECT_LT(peak(0, edge), 3000) << e.path << ": loud start";
    EXPECT_LT(peak(frames - edge, frames), 3000) << e.path << ": loud end";
  }
  Mix_FreeChunk(chunk);
}

void checkFont(const Entry& e, const fs::path& file) {
  TTF_Font* font = TTF_OpenFont(file.c_str(), 16);
  ASSERT_NE(font, nullptr) << e.path << ": " << TTF_GetError();
  // The characters are plain ASCII, so each char is also its Unicode code point.
  for (const char* ch = "Gribleton0123456789!?"; *ch; ++ch)
    EXPECT_TRUE(TTF_GlyphIsProvided(font, static_cast<Uint16>(*ch)))
        << e.path << ": no glyph for '" << *ch << "'";
  int w = 0, h = 0;
  EXPECT_EQ(TTF_SizeUTF8(font, "SCORE: 1000", &w, &h), 0) << e.path;
  EXPECT_GT(w, 0) << e.path;
  TTF_CloseFont(font);
}

void checkLicence(const Entry& e, const fs::path& file) {
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("License"), std::string::npos) << e.path << ": no licence text";
  // The name is cut at its first dot, not its last: "x.y.txt" looks for "x.ttf" in the same
  // folder.
  const fs::path font = fs::path(file).replace_filename(
      file.filename().string().substr(0, file.filename().string().find('.')) + ".ttf");
  EXPECT_TRUE(fs::exists(font)) << e.path << ": licence without its font";
}

// One test per manifest entry. An unknown kind is checked here just for being a file; the manifest
// test above reports the kind itself.
TEST_P(AssetFile, ExistsAndDecodes) {
  const Entry& e = GetParam();
  const fs::path file = kAssets / e.path;
  ASSERT_TRUE(fs::is_regular_file(file)) << "missing: assets/" << e.path;
  if (e.kind == "image") checkImage(e, file);
  if (e.kind == "sound") checkSound(e, file);
  if (e.kind == "font") checkFont(e, file);
  if (e.kind == "licence") checkLicence(e, file);
}

// gtest accepts letters, digits and underscores in test names and needs them unique. "a-b.png" and
// "a_b.png" both turn into "a_b_png", and the index keeps them apart.
std::string testName(const ::testing::TestParamInfo<Entry>& info) {
  std::string name = info.param.path;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Manifest, AssetFile, ::testing::ValuesIn(manifest()), testName);

TEST(AssetFolder, HoldsOnlyListedFiles) {
  const auto listed = manifestPaths();
  ASSERT_TRUE(fs::is_directory(kAssets));
  std::vector<std::string> strays;
  for (const auto& item : fs::recursive_directory_iterator(kAssets)) {
    if (item.is_directory()) continue;
    // generic_string uses forward slashes on every platform, which is how the manifest's paths
    // must be written to match.
    const std::string rel = fs::relative(item.path(), kAssets).generic_string();
    if (!listed.count(rel)) strays.push_back(rel);
  }
  // Strays are gathered first and each is reported as its own failure, so one run shows them all.
  // AssetFile covers the opposite case, a listed file that is missing.
  for (const std::string& s : strays) ADD_FAILURE() << "not in the manifest: assets/" << s;
}

}  // namespace
