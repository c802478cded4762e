// The Qt side of a game window: copies the back buffer to the screen and
// hands mouse and key input to the window's handlers.
#pragma once

#include <QWidget>

class Form;

class FormWidget : public QWidget {
  public:
    FormWidget(Form& form, QWidget* parent);
    Form& Owner() const { return form_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Form& form_;
};

// Keeps input away from windows that a modal window blocks or that are
// disabled, and activates a window that is clicked. Installed once.
void InstallInputGate();
