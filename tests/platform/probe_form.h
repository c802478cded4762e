// A window for tests that counts its events.
#pragma once

#include "platform/form.h"

#include <functional>
#include <string>

class ProbeForm : public Form {
  public:
    // Tests pass only the form's name; the first field is that name with a T in front, so "F_MENI"
    // also gives "TF_MENI".
    explicit ProbeForm(const std::string& name, FormKind kind = FormKind::Dialog, int width = 200,
                       int height = 100)
        : Form({"T" + name, name, kind, width, height}) {}
    int activations = 0, paints = 0, clicks = 0, closes = 0;
    std::function<void()> onClick, onPaint;

  protected:
    void FormActivate() override { ++activations; }
    void FormPaint() override {
        // Counted before the handler runs; an unset handler is skipped, because calling an empty
        // std::function throws.
        ++paints;
        if (onPaint) onPaint();
    }
    void FormClick() override {
        ++clicks;
        if (onClick) onClick();
    }
    void FormClose() override { ++closes; }
};
