#ifndef TESTS_AUDIO_SOUNDFIXTURES_H
#define TESTS_AUDIO_SOUNDFIXTURES_H

#include <sndfile.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// A fresh directory for the sound files of one test, removed afterwards.
class SoundDirectory {
public:
    SoundDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "audio-XXXXXX").string();
        path_ = ::mkdtemp(&pattern[0]) ? pattern : std::string();
    }
    ~SoundDirectory() { std::filesystem::remove_all(path_); }
    SoundDirectory(const SoundDirectory&) = delete;
    SoundDirectory& operator=(const SoundDirectory&) = delete;

    const std::string& path() const { return path_; }

    // Writes frames of a quiet square wave in the given libsndfile format; returns the path.
    std::string write(const std::string& name, int format, int channels, int frames, int rate = 22050) const {
        const std::string file = path_ + "/" + name;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = channels;
        info.format = format;
        SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
        if (!out) return file;
        std::vector<short> samples(static_cast<size_t>(frames) * static_cast<size_t>(channels));
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 50) % 2 ? 3000 : -3000;
        sf_writef_short(out, samples.data(), frames);
        sf_close(out);
        return file;
    }

    std::string wav16(const std::string& name, int channels = 1, int frames = 2205) const {
        return write(name, SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels, frames);
    }

    // A file that holds no sound.
    std::string text(const std::string& name) const {
        const std::string file = path_ + "/" + name;
        FILE* out = fopen(file.c_str(), "w");
        if (out) {
            fputs("not a sound", out);
            fclose(out);
        }
        return file;
    }

private:
    std::string path_;
};

#endif
