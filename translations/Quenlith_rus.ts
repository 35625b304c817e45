<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>CompareWindow</name>
    <message>
        <source>Two grids: add the coarser grid&apos;s curves, dashed and lighter</source>
        <translation>Две сетки: добавить кривые более грубой сетки, пунктиром и светлее</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>computing…</source>
        <translation>вычисляется…</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Equation type</source>
        <translation>Тип уравнения</translation>
    </message>
    <message>
        <source>y&apos; = -y</source>
        <translation>y&apos; = -y</translation>
    </message>
    <message>
        <source>y&apos; = y</source>
        <translation>y&apos; = y</translation>
    </message>
    <message>
        <source>y&apos; = iy</source>
        <translation>y&apos; = iy</translation>
    </message>
    <message>
        <source>Integration time</source>
        <translation>Время интегрирования</translation>
    </message>
    <message>
        <source>T = </source>
        <translation>T = </translation>
    </message>
    <message>
        <source>Integration points</source>
        <translation>Число шагов</translation>
    </message>
    <message>
        <source>NT = </source>
        <translation>NT = </translation>
    </message>
    <message>
        <source>Integration step</source>
        <translation>Шаг интегрирования</translation>
    </message>
    <message>
        <source>∆t = </source>
        <translation>∆t = </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Euler</source>
        <translation>Эйлер</translation>
    </message>
    <message>
        <source>Leapfrog</source>
        <translation>Чехарда</translation>
    </message>
    <message>
        <source>Two-step</source>
        <translation>Двухшаговый</translation>
    </message>
    <message>
        <source>Runge-Kutta</source>
        <translation>Рунге–Кутта</translation>
    </message>
    <message>
        <source>Local error</source>
        <translation>Локальная погрешность</translation>
    </message>
    <message>
        <source>Global error</source>
        <translation>Глобальная погрешность</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Решение</translation>
    </message>
    <message>
        <source>Space pauses and resumes a run; → advances one step while paused.</source>
        <translation>Пробел приостанавливает и возобновляет расчёт; → на паузе делает один шаг.</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Рисунок SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Сохранение изображения</translation>
    </message>
    <message>
        <source>The drawing could not be completed.</source>
        <translation>Не удалось завершить рисунок.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>Не удалось закодировать изображение.</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>Сохранить изображение…</translation>
    </message>
    <message>
        <source>CSV data (*.csv)</source>
        <translation>Данные CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Сохранить данные</translation>
    </message>
    <message>
        <source>The file could not be saved:
%1

%2</source>
        <translation>Не удалось сохранить файл:
%1

%2</translation>
    </message>
    <message>
        <source>Quenlith — integrator workbench</source>
        <translation>Quenlith — практикум по численному интегрированию</translation>
    </message>
    <message>
        <source>local error</source>
        <translation>локальная погрешность</translation>
    </message>
    <message>
        <source>global error</source>
        <translation>глобальная погрешность</translation>
    </message>
    <message>
        <source>t = %1 of %2 · step %3 of %4</source>
        <translation>t = %1 из %2 · шаг %3 из %4</translation>
    </message>
    <message>
        <source>paused — Right steps, Space resumes</source>
        <translation>пауза — → делает шаг, пробел продолжает</translation>
    </message>
    <message>
        <source>finished at t = %1 after %2 steps</source>
        <translation>завершено при t = %1, шагов: %2</translation>
    </message>
    <message>
        <source>stopped at t = %1: the solution left −%2 … %2</source>
        <translation>остановлено при t = %1: |u| &gt; %2</translation>
    </message>
    <message>
        <source>(α &gt; %1: unstable)</source>
        <translation>(α &gt; %1: неустойчиво)</translation>
    </message>
    <message>
        <source>Save window image…</source>
        <translation>Сохранить изображение окна…</translation>
    </message>
    <message>
        <source>Save data…</source>
        <translation>Сохранить данные…</translation>
    </message>
    <message>
        <source>Make the whole run first.</source>
        <translation>Сначала выполнить весь расчёт.</translation>
    </message>
    <message>
        <source>Integration time T, from 1 to 20.</source>
        <translation>Время интегрирования T, от 1 до 20.</translation>
    </message>
    <message>
        <source>Steps NT, from 2 to 100.</source>
        <translation>Число шагов NT, от 2 до 100.</translation>
    </message>
    <message>
        <source>Without --save the window opens with the settings given; with --save the chart is saved and no window opens.</source>
        <translation>Без --save окно открывается с заданными настройками; с --save график сохраняется, а окно не открывается.</translation>
    </message>
    <message>
        <source>The chart to save: %1.</source>
        <translation>Сохраняемый график: %1.</translation>
    </message>
    <message>
        <source>Save the chart to FILE (PNG, SVG or CSV by the extension) and exit.</source>
        <translation>Сохранить график в FILE (PNG, SVG или CSV по расширению) и выйти.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>лишний аргумент &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--save needs --chart (%1)</source>
        <translation>для --save нужен --chart (%1)</translation>
    </message>
    <message>
        <source>--save takes a file name ending in .png, .svg or .csv, not &quot;%1&quot;</source>
        <translation>--save принимает имя файла с расширением .png, .svg или .csv, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1: this version has no such setting</source>
        <translation>--%1: в этой версии нет такой настройки</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &quot;%3&quot;</source>
        <translation>--%1 принимает %2, а не &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--chart takes %1, not &quot;%2&quot;</source>
        <translation>--chart принимает %1, а не &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--chart window is saved as a picture, .png or .svg</source>
        <translation>--chart window сохраняется только как изображение, .png или .svg</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Stability regions</source>
        <translation>Области устойчивости</translation>
    </message>
    <message>
        <source>Re z</source>
        <translation>Re z</translation>
    </message>
    <message>
        <source>Im z</source>
        <translation>Im z</translation>
    </message>
    <message>
        <source>Order of accuracy</source>
        <translation>Порядок точности</translation>
    </message>
    <message>
        <source>∆t</source>
        <translation>∆t</translation>
    </message>
    <message>
        <source>z = λ∆t = %1, outside the map: marked at its edge</source>
        <translation>z = λ∆t = %1, вне карты: отмечено на её краю</translation>
    </message>
    <message>
        <source>z = λ∆t = %1</source>
        <translation>z = λ∆t = %1</translation>
    </message>
    <message>
        <source>%1: max |ζ| = %2 &gt; 1, grows</source>
        <translation>%1: max |ζ| = %2 &gt; 1, рост</translation>
    </message>
    <message>
        <source>%1: max |ζ| = %2</source>
        <translation>%1: max |ζ| = %2</translation>
    </message>
    <message>
        <source>%1: |R(z)| = %2 &gt; 1, grows</source>
        <translation>%1: |R(z)| = %2 &gt; 1, рост</translation>
    </message>
    <message>
        <source>%1: |R(z)| = %2</source>
        <translation>%1: |R(z)| = %2</translation>
    </message>
    <message>
        <source>%1: observed order %2</source>
        <translation>%1: порядок %2</translation>
    </message>
    <message>
        <source>error at T</source>
        <translation>ошибка при T</translation>
    </message>
    <message>
        <source>showing the window needs a display (DISPLAY or WAYLAND_DISPLAY); give --chart and --save FILE to save a figure without one</source>
        <translation>для показа окна нужен дисплей (DISPLAY или WAYLAND_DISPLAY); чтобы сохранить рисунок без него, укажите --chart и --save ФАЙЛ</translation>
    </message>
    <message>
        <source>%1: max |ζ| = %2, a double root: grows linearly</source>
        <translation>%1: max |ζ| = %2, двойной корень: растёт линейно</translation>
    </message>
    <message>
        <source>%1: observed order %2, steps still too coarse for the order to show</source>
        <translation>%1: порядок %2, шаг ещё слишком крупный, чтобы порядок проявился</translation>
    </message>
    <message>
        <source>%1: exact to round-off</source>
        <translation>%1: точен до ошибок округления</translation>
    </message>
    <message>
        <source>%1: not converging</source>
        <translation>%1: не сходится</translation>
    </message>
    <message>
        <source>%1: error as large as the solution</source>
        <translation>%1: ошибка порядка самого решения</translation>
    </message>
    <message>
        <source>%1: not yet in the asymptotic range</source>
        <translation>%1: ещё не в асимптотической области</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>z = λ∆t</source>
        <translation>z = λ∆t</translation>
    </message>
    <message>
        <source>current ∆t</source>
        <translation>текущий ∆t</translation>
    </message>
    <message>
        <source>Fixed ranges</source>
        <translation>Фиксированные пределы</translation>
    </message>
    <message>
        <source>Fit to data</source>
        <translation>Пределы по данным</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Мельче</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Исходный масштаб</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Save chart image…</source>
        <translation>Сохранить изображение графика…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Ranges of every chart fitted to what it draws; off: the fixed ranges</source>
        <translation>Пределы каждого графика по его данным; выключено: фиксированные пределы</translation>
    </message>
    <message>
        <source>Axis labels on all charts</source>
        <translation>Подписи осей на всех графиках</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Guide of experiments</source>
        <translation>Руководство по опытам</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>The guide of experiments is not installed.</source>
        <translation>Руководство по опытам не установлено.</translation>
    </message>
    <message>
        <source>No browser could open the guide of experiments:
%1</source>
        <translation>Ни один браузер не смог открыть руководство по опытам:
%1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Exact solution</source>
        <translation>Точное решение</translation>
    </message>
    <message>
        <source>Colour-blind-safe colours</source>
        <translation>Цвета для дальтоников</translation>
    </message>
    <message>
        <source>Draw the methods in colours told apart under colour blindness.</source>
        <translation>Рисовать методы цветами, различимыми при дальтонизме.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later: you may share and change it under its terms. It comes with no warranty.</source>
        <translation>Свободная программа под лицензией GNU General Public License версии 3 или более поздней: её можно распространять и изменять на условиях этой лицензии. Никаких гарантий не предоставляется.</translation>
    </message>
    <message>
        <source>Backward Euler</source>
        <translation>Неявный Эйлер</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>Трапеции</translation>
    </message>
    <message>
        <source>BDF2</source>
        <translation>ФДН2</translation>
    </message>
    <message>
        <source>Method (its tab): %1.</source>
        <translation>Метод (его вкладка): %1.</translation>
    </message>
    <message>
        <source>%1: the step is singular (division by zero), no value</source>
        <translation>%1: шаг вырожден (деление на ноль), значения нет</translation>
    </message>
    <message>
        <source>Open with the settings of the setup FILE (File &gt; Save setup…); options given beside it change them further.</source>
        <translation>Открыть с настройками из файла установки FILE (Файл &gt; Сохранить установку…); параметры рядом с ним меняют их дальше.</translation>
    </message>
    <message>
        <source>Setups (*.setup);;All files (*)</source>
        <translation>Установки (*.setup);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Save setup</source>
        <translation>Сохранение установки</translation>
    </message>
    <message>
        <source>Open setup</source>
        <translation>Открытие установки</translation>
    </message>
    <message>
        <source>Open setup…</source>
        <translation>Открыть установку…</translation>
    </message>
    <message>
        <source>Save setup…</source>
        <translation>Сохранить установку…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Copy setup as command line</source>
        <translation>Копировать установку как командную строку</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Сбросить к исходным</translation>
    </message>
    <message>
        <source>%1 was not opened, nothing changed:
%2</source>
        <translation>%1 не открыт, ничего не изменилось:
%2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>A run is going: its settings stay as they are until it ends.</source>
        <translation>Идёт расчёт: его настройки не меняются, пока он не закончится.</translation>
    </message>
    <message>
        <source>%1 takes a power of two from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 принимает степень двойки от %2 до %3, а не &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 принимает целое число от %2 до %3, а не &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 принимает %2, а не &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 takes yes or no, not &quot;%2&quot;</source>
        <translation>%1 принимает yes или no, а не &quot;%2&quot;</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>not a %1 setup: larger than %2 KB</source>
        <translation>не установка %1: больше %2 КБ</translation>
    </message>
    <message>
        <source>not a %1 setup: not text</source>
        <translation>не установка %1: не текст</translation>
    </message>
    <message>
        <source>not a %1 setup: it must begin with &quot;# %1 … setup&quot;</source>
        <translation>не установка %1: она должна начинаться с &quot;# %1 … setup&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;name = value&quot;</source>
        <translation>&quot;%1&quot; — не &quot;имя = значение&quot;</translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot;</source>
        <translation>неизвестная настройка &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is set twice</source>
        <translation>%1 задана дважды</translation>
    </message>
    <message>
        <source>Stable set</source>
        <translation>Область устойчивости</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3, or that and a second one from %4 to %5 after a comma, with at most %6 decimals, not &quot;%7&quot;</source>
        <translation>%1 принимает число от %2 до %3 или его и через запятую второе от %4 до %5, не более %6 знаков после точки, а не &quot;%7&quot;</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Error at T</source>
        <translation>Ошибка при T</translation>
    </message>
    <message>
        <source>Largest error</source>
        <translation>Наибольшая ошибка</translation>
    </message>
    <message>
        <source>Observed order</source>
        <translation>Наблюдаемый порядок</translation>
    </message>
    <message>
        <source>Solutions, real part</source>
        <translation>Решения, действительная часть</translation>
    </message>
    <message>
        <source>Solutions, imaginary part</source>
        <translation>Решения, мнимая часть</translation>
    </message>
    <message>
        <source>%1, NT = %2</source>
        <translation>%1, NT = %2</translation>
    </message>
    <message>
        <source>%1, steps still too coarse</source>
        <translation>%1, шаг ещё слишком крупный</translation>
    </message>
    <message>
        <source>exact to round-off</source>
        <translation>точен до ошибок округления</translation>
    </message>
    <message>
        <source>not converging</source>
        <translation>не сходится</translation>
    </message>
    <message>
        <source>error as large as the solution</source>
        <translation>ошибка порядка самого решения</translation>
    </message>
    <message>
        <source>not yet in the asymptotic range</source>
        <translation>ещё не в асимптотической области</translation>
    </message>
    <message>
        <source>Compare methods</source>
        <translation>Сравнить методы</translation>
    </message>
    <message>
        <source>Every method&apos;s solution in one picture (Ctrl+K)</source>
        <translation>Решения всех методов на одном графике (Ctrl+K)</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3 with at most %4 decimals, not &quot;%5&quot;</source>
        <translation>%1 принимает число от %2 до %3, не более %4 знаков после точки, а не &quot;%5&quot;</translation>
    </message>
    <message>
        <source>λ of y&apos; = λy (with --equation custom): Re λ from -100 to 10, or Re and Im after a comma, Im λ from -100 to 100; two decimals.</source>
        <translation>λ уравнения y&apos; = λy (с --equation custom): Re λ от -100 до 10 или Re и Im через запятую, Im λ от -100 до 100; два знака после точки.</translation>
    </message>
    <message>
        <source>Equation: decay (y&apos; = -y), growth (y&apos; = y), oscillation (y&apos; = iy) or custom (y&apos; = λy, with --lambda).</source>
        <translation>Уравнение: decay (y&apos; = -y), growth (y&apos; = y), oscillation (y&apos; = iy) или custom (y&apos; = λy, с --lambda).</translation>
    </message>
    <message>
        <source>y&apos; = λy</source>
        <translation>y&apos; = λy</translation>
    </message>
    <message>
        <source>Rate λ</source>
        <translation>Показатель λ</translation>
    </message>
    <message>
        <source>Re, Im = </source>
        <translation>Re, Im = </translation>
    </message>
    <message>
        <source> i</source>
        <translation> i</translation>
    </message>
    <message>
        <source>no value (singular step or overflow)</source>
        <translation>нет значения (вырожденный шаг или переполнение)</translation>
    </message>
    <message>
        <source>* steps still too coarse for the order to show</source>
        <translation>* шаг ещё слишком крупный, чтобы порядок проявился</translation>
    </message>
    <message>
        <source>Re λ</source>
        <translation>Re λ</translation>
    </message>
    <message>
        <source>Im λ</source>
        <translation>Im λ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds an invisible byte-order mark (U+FEFF); type it again</source>
        <translation>«%1» содержит невидимую метку порядка байтов (U+FEFF); наберите его заново</translation>
    </message>
    <message>
        <source>--%1 is taken with --%2 %3 only</source>
        <translation>--%1 принимается только вместе с --%2 %3</translation>
    </message>
    <message>
        <source>not a %1 setup: not a regular file</source>
        <translation>не установка %1: не обычный файл</translation>
    </message>
</context>
</TS>
